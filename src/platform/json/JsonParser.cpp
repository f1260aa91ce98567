#include "platform/json/Json.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace ostrel {
namespace {

/// Builds a `Json` straight from the parser's events, with no document in between.
class Builder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(QString::fromStdString(text)); }
    bool binary(binary_t&) override { return Add(nullptr); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(number_unsigned_t number) override
    {
        return std::in_range<qint64>(number) ? Add(static_cast<qint64>(number)) : Add(static_cast<double>(number));
    }

    bool key(string_t& text) override
    {
        open.back().key = QString::fromStdString(text);
        return true;
    }

    // The parser's own message quotes the input, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        throw JsonError("not valid JSON at byte " + std::to_string(position));
    }

private:
    struct Container {
        bool isObject = false;
        QString key;
        QList<Json> items;
        QList<Json::Member> members;
    };

    bool Add(Json value)
    {
        if (open.empty())
            result = std::move(value);
        else if (Container& parent = open.back(); parent.isObject)
            parent.members.emplaceBack(std::move(parent.key), std::move(value));
        else
            parent.items.append(std::move(value));
        return true;
    }

    bool Open(bool isObject)
    {
        if (std::ssize(open) == Json::MaxDepth)
            throw JsonError("JSON nested deeper than " + std::to_string(Json::MaxDepth) + " levels");
        open.push_back({isObject});
        return true;
    }

    bool Close()
    {
        Container& last = open.back();
        Json closed = last.isObject ? Json::Object(std::move(last.members)) : Json::Array(std::move(last.items));
        open.pop_back();
        return Add(std::move(closed));
    }

    std::vector<Container> open;
};

} // namespace

Json Json::Parse(const QString& text)
{
    return ParseUtf8(text.toUtf8());
}

Json Json::ParseUtf8(QByteArrayView utf8)
{
    // The parser would take a zero byte for the end of the text and ignore what follows.
    if (utf8.contains('\0'))
        throw JsonError("not valid JSON: it holds a zero byte");
    Builder builder;
    nlohmann::ordered_json::sax_parse(utf8.begin(), utf8.end(), &builder);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(const QString& text)
{
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace ostrel
