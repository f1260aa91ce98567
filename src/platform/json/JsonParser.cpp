/*
 * Turns JSON text into `Json` values in two ways. `Parse` runs `Reader`, a recursive descent over
 * UTF-16 in which `Value` picks a method by the first character and containers call `Value` again.
 * `ParseUtf8` lets nlohmann's parser send events to `Builder`, which keeps a stack of open
 * containers and adds each finished value to the one around it. Both refuse text nested deeper
 * than `MaxDepth`, and both report bad input by throwing `JsonError`.
 */
#include "platform/json/Json.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include <locale.h>
#include <stdlib.h>

namespace ostrel {
namespace {

/// Builds a `Json` straight from the parser's events, with no document in between.
class Builder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    // Complete once the outermost value has ended; until then the parts lie in `open`.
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
        // What is too large for `qint64` becomes the nearest `double`: 18446744073709551615 is
        // kept as about 1.8e19.
        return std::in_range<qint64>(number) ? Add(static_cast<qint64>(number)) : Add(static_cast<double>(number));
    }

    bool key(string_t& text) override
    {
        // The key arrives before its value, so it waits in the container until `Add` takes it.
        open.back().key = QString::fromStdString(text);
        return true;
    }

    // The parser's own message quotes the input, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        // Throwing here ends the parse, so `ParseUtf8` need not look at what `sax_parse` returns.
        throw JsonError("not valid JSON at byte " + std::to_string(position));
    }

private:
    // A container still being filled. `isObject` tells which of the two lists is in use.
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
        // Checked before the push, so 64 open containers are accepted and the next one is refused,
        // the same bound as in `Reader::Enter`.
        if (std::ssize(open) == Json::MaxDepth)
            throw JsonError("JSON nested deeper than " + std::to_string(Json::MaxDepth) + " levels");
        open.push_back({isObject});
        return true;
    }

    bool Close()
    {
        // `last` refers into `open`, so its lists must be moved out before the pop. The pop must
        // come before `Add`, which would otherwise put the container into itself instead of its
        // parent.
        Container& last = open.back();
        Json closed = last.isObject ? Json::Object(std::move(last.members)) : Json::Array(std::move(last.items));
        open.pop_back();
        return Add(std::move(closed));
    }

    std::vector<Container> open;
};

/// Reads UTF-16 text straight into a `Json`: received events come as Qt's text, and going through UTF-8 would
/// convert every text twice and allocate it twice.
class Reader {
public:
    // Keeps pointers into `text`, which must outlive the reader. `begin` is declared first because
    // `at` and `end` are computed from it.
    Reader(QStringView text, QList<QStringView>* itemTexts)
        : begin(text.utf16())
        , at(begin)
        , end(begin + text.size())
        , itemTexts(itemTexts)
    {
    }

    Json Document()
    {
        // A byte order mark may lead a text that was decoded from a file or a body, as it may lead their bytes.
        Take(u'\uFEFF');
        Json value = Value(0);
        SkipSpace();
        // Anything but space after the value is refused, such as the 2 in "1 2".
        if (at != end)
            Fail();
        return value;
    }

private:
    // Reports where `at` stands, so callers leave it on the character at fault. The count is in
    // UTF-16 units from the start, with a byte order mark included.
    [[noreturn]] void Fail() const { throw JsonError("not valid JSON at character " + std::to_string(at - begin)); }

    void SkipSpace()
    {
        while (at != end && (*at == u' ' || *at == u'\n' || *at == u'\r' || *at == u'\t'))
            ++at;
    }

    // Moves on only when the mark is there, so a caller can try one mark after another. It skips
    // no space, unlike `Expect`.
    bool Take(char16_t mark)
    {
        if (at == end || *at != mark)
            return false;
        ++at;
        return true;
    }

    void Expect(char16_t mark)
    {
        SkipSpace();
        if (!Take(mark))
            Fail();
    }

    static bool IsDigit(char16_t character) { return character >= u'0' && character <= u'9'; }

    // `depth` counts the containers around this value. It stops right after the value, leaving
    // what follows to the caller.
    Json Value(int depth)
    {
        SkipSpace();
        if (at == end)
            Fail();
        switch (*at) {
        case u'{':
            return Object(depth + 1);
        case u'[':
            return Array(depth + 1);
        case u'"':
            return Text();
        case u't':
            return Word(u"true", true);
        case u'f':
            return Word(u"false", false);
        case u'n':
            return Word(u"null", nullptr);
        default:
            // A character that starts no value ends up here too, and fails for want of a digit.
            return Number();
        }
    }

    void Enter(int depth)
    {
        // This bounds the recursion through `Value`, so a long run of opening brackets ends in an
        // error before it can use up the stack.
        if (depth > Json::MaxDepth)
            throw JsonError("JSON nested deeper than " + std::to_string(Json::MaxDepth) + " levels");
        ++at;
    }

    Json Object(int depth)
    {
        Enter(depth);
        QVarLengthArray<Json::Member, 16> members;
        SkipSpace();
        if (!Take(u'}')) {
            do {
                SkipSpace();
                // Also reached after a comma, so {"a":1,} is refused at the closing brace.
                // Repeated keys are all kept, and lookups take the last.
                if (at == end || *at != u'"')
                    Fail();
                QString key = Text();
                Expect(u':');
                members.emplace_back(std::move(key), Value(depth));
                SkipSpace();
            } while (Take(u','));
            if (!Take(u'}'))
                Fail();
        }
        return Json::Object(Moved(members));
    }

    Json Array(int depth)
    {
        Enter(depth);
        QVarLengthArray<Json, 16> items;
        // Only the outermost array has depth 1, so the items of nested arrays are not listed.
        QList<QStringView>* texts = depth == 1 ? itemTexts : nullptr;
        SkipSpace();
        if (!Take(u']')) {
            do {
                SkipSpace();
                // Taken after the space, and `Value` stops at the item's end, so [ 1 , {"a":2} ]
                // lists 1 and {"a":2} without the space around them. The texts are appended to
                // what the list already holds.
                const char16_t* start = at;
                items.emplace_back(Value(depth));
                if (texts)
                    texts->append(QStringView(start, at));
                SkipSpace();
            } while (Take(u','));
            if (!Take(u']'))
                Fail();
        }
        return Json::Array(Moved(items));
    }

    template <class T, qsizetype Room>
    static QList<T> Moved(QVarLengthArray<T, Room>& values)
    {
        QList<T> list;
        list.reserve(values.size());
        for (T& value : values)
            list.emplaceBack(std::move(value));
        return list;
    }

    Json Word(std::u16string_view word, Json value)
    {
        // `substr` stops at the end of the text, so a cut "tr" is compared as it is and fails.
        // What follows the word is left to the caller, which refuses the x in "truex".
        if (std::u16string_view(at, end - at).substr(0, word.size()) != word)
            Fail();
        at += word.size();
        return value;
    }

    // Starts on the opening quote and ends past the closing one. A text without escapes is copied
    // once, whole; otherwise the part before the first escape starts `text`, and the loop adds
    // runs and escapes in turn.
    QString Text()
    {
        const char16_t* start = ++at;
        while (at != end && *at != u'"' && *at != u'\\' && *at >= u' ')
            ++at;
        // A view into the text is never null, so neither is an empty text that it gives.
        if (at != end && *at == u'"')
            return QStringView(start, at++).toString();

        QString text(reinterpret_cast<const QChar*>(start), at - start);
        for (;;) {
            // A raw control character, such as a line break inside the quotes, is refused like a
            // missing closing quote.
            if (at == end || *at < u' ')
                Fail();
            if (*at == u'"') {
                ++at;
                return text;
            }
            if (*at != u'\\') {
                const char16_t* run = at;
                while (at != end && *at != u'"' && *at != u'\\' && *at >= u' ')
                    ++at;
                text.append(QStringView(run, at));
                continue;
            }
            if (++at == end)
                Fail();
            const char16_t escaped = *at++;
            if (escaped == u'u') {
                Escaped(text);
                continue;
            }
            // Each escape of one letter, beside what it stands for.
            static constexpr std::u16string_view From = u"\"\\/bfnrt";
            static constexpr std::u16string_view To = u"\"\\/\b\f\n\r\t";
            // The same index serves both strings: n is at 5 in `From`, and the line feed is at 5
            // in `To`.
            const std::size_t which = From.find(escaped);
            if (which == std::u16string_view::npos) {
                // `at` has already passed the letter, so it steps back for `Fail` to report the
                // right place.
                --at;
                Fail();
            }
            text += QChar(To[which]);
        }
    }

    /// What follows "\u": one unit, or a pair of them that make one character.
    void Escaped(QString& text)
    {
        const char16_t unit = Hex();
        if (QChar::isLowSurrogate(unit))
            Fail();
        text += QChar(unit);
        if (!QChar::isHighSurrogate(unit))
            return;
        if (!Take(u'\\') || !Take(u'u'))
            Fail();
        const char16_t low = Hex();
        if (!QChar::isLowSurrogate(low))
            Fail();
        text += QChar(low);
    }

    // Takes exactly four digits in either case: 00e9 goes through 0, 0 and 14 to 14 * 16 + 9 =
    // 233.
    char16_t Hex()
    {
        char16_t unit = 0;
        for (int digit = 0; digit < 4; ++digit, ++at) {
            if (at == end)
                Fail();
            const char16_t character = *at;
            int value = 0;
            if (IsDigit(character))
                value = character - u'0';
            else if (character >= u'a' && character <= u'f')
                value = character - u'a' + 10;
            else if (character >= u'A' && character <= u'F')
                value = character - u'A' + 10;
            else
                Fail();
            unit = char16_t(unit * 16 + value);
        }
        return unit;
    }

    Json Number()
    {
        const char16_t* start = at;
        const bool isNegative = Take(u'-');
        if (at == end || !IsDigit(*at))
            Fail();
        // No digit may follow a leading zero: in "012" the number ends after the 0, and the caller
        // refuses the 1.
        if (!Take(u'0')) {
            while (at != end && IsDigit(*at))
                ++at;
        }
        bool isWhole = true;
        if (Take(u'.')) {
            isWhole = false;
            Digits();
        }
        if (Take(u'e') || Take(u'E')) {
            isWhole = false;
            // At most one sign is taken, so "1e+-5" fails in `Digits`.
            if (!Take(u'+'))
                Take(u'-');
            Digits();
        }
        // Eighteen digits always fit.
        if (const qsizetype length = at - start; isWhole && length - isNegative <= 18) {
            qint64 whole = 0;
            for (const char16_t* digit = start + isNegative; digit != at; ++digit)
                whole = whole * 10 + (*digit - u'0');
            return isNegative ? -whole : whole;
        }
        // The digits are plain ASCII, checked above.
        std::string digits(start, at);
        if (isWhole) {
            qint64 whole = 0;
            // Nineteen digits may or may not fit: 9223372036854775807 is returned here, while one
            // more is out of range and goes on to become a `double`.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), whole).ec == std::errc())
                return whole;
        }
        // Not the machine's locale, whose decimal point may be a comma. Too small is zero.
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
        const double number = strtod_l(digits.c_str(), nullptr, plain);
        // "1e999" overflows to infinity, which JSON cannot spell. `at` goes back so that the error
        // names the number's start.
        if (!std::isfinite(number)) {
            at = start;
            Fail();
        }
        return number;
    }

    void Digits()
    {
        // At least one digit is required, so "1." and "1e" are refused.
        if (at == end || !IsDigit(*at))
            Fail();
        while (at != end && IsDigit(*at))
            ++at;
    }

    const char16_t* begin;
    const char16_t* at;
    const char16_t* end;
    QList<QStringView>* itemTexts;
};

} // namespace

Json Json::Parse(const QString& text)
{
    // The explicit view picks the other overload; passing `text` itself would call this one again
    // without end.
    return Parse(QStringView(text));
}

Json Json::Parse(QStringView text, QList<QStringView>* itemTexts)
{
    // The views in `itemTexts` point into `text`, so they are valid only as long as its characters
    // are.
    return Reader(text, itemTexts).Document();
}

Json Json::ParseUtf8(QByteArrayView utf8)
{
    // The parser would take a zero byte for the end of the text and ignore what follows.
    if (utf8.contains('\0'))
        throw JsonError("not valid JSON: it holds a zero byte");
    Builder builder;
    nlohmann::ordered_json::sax_parse(utf8.begin(), utf8.end(), &builder);
    // A member is not moved by itself on return, so without `std::move` this would be a copy.
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(const QString& text)
{
    try {
        return Parse(text);
    } catch (const JsonError&) {
        // Bad syntax and too deep nesting both end here; other exceptions pass through.
        return std::nullopt;
    }
}

} // namespace ostrel
