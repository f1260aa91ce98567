#pragma once

#include "platform/json/Json.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <type_traits>

namespace ostrel {

/// A record's one list of fields, which both reads and writes it.
///
///     struct MoveVo {
///         QString pawn;
///         int dice = 0;
///         void Fields(JsonFields& f) { f("pawn", pawn)("dice", dice); }
///     };
///     const QString text = ToJson(move);
///     const auto move = FromJson<MoveVo>(text);
///
/// A field is a `bool`, `int`, `qint64`, `float`, `double`, `QString`, `QDateTime`, `Json`, an enum or a record, or a
/// `QList`, `QMap<QString, T>` or `std::optional` of one. An enum travels as its number, or by name when a function
/// `QStringList JsonNames(TheEnum)` stands beside it.
///
/// Writing keeps the order of the list; a null string, an invalid time and an empty optional become null. Reading
/// keeps the default for an absent or null key, ignores unknown keys, matches a key exactly and then ignoring case,
/// and takes numbers and number texts for each other.
class JsonFields {
public:
    /// Where in the document a value lies. Only spelled out when reading fails.
    struct Path {
        const Path* parent = nullptr;
        QAnyStringView key;
        qsizetype index = -1;
    };

    template <class T>
    JsonFields& operator()(const char* key, T& field)
    {
        if (source)
            Read((*source)[key], field, {path, key});
        else
            target->Set(key, Write(field));
        return *this;
    }

    /// A field that is left out of the written object while it is null or an empty text.
    template <class T>
    JsonFields& IfSet(const char* key, T& field)
    {
        return source || IsSet(Write(field)) ? (*this)(key, field) : *this;
    }

    bool IsReading() const { return source != nullptr; }

    template <class T>
    static void Read(const Json& json, T& field, const Path& at)
    {
        if (!json.IsNull())
            ReadValue(json, field, at);
    }

    template <class T>
    static Json Write(const T& field)
    {
        if constexpr (requires(T record, JsonFields fields) { record.Fields(fields); }) {
            Json object = Json::Object();
            JsonFields writer(nullptr, &object, nullptr);
            const_cast<T&>(field).Fields(writer); // A writer only looks at the fields.
            return object;
        } else if constexpr (requires { JsonNames(field); }) {
            return JsonNames(field).value(static_cast<int>(field));
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(field);
        } else {
            return field;
        }
    }

    template <class T>
    static Json Write(const std::optional<T>& field)
    {
        return field ? Write(*field) : Json();
    }

    template <class T>
    static Json Write(const QList<T>& list)
    {
        Json array = Json::Array();
        for (const T& item : list)
            array.Append(Write(item));
        return array;
    }

    template <class T>
    static Json Write(const QMap<QString, T>& map)
    {
        QList<Json::Member> members;
        for (auto entry = map.begin(); entry != map.end(); ++entry)
            members.emplaceBack(entry.key(), Write(entry.value()));
        return Json::Object(std::move(members));
    }

    static Json Write(const QDateTime& time);

private:
    JsonFields(const Json* source, Json* target, const Path* path);

    static bool IsSet(const Json& json);
    static bool IsEmptyText(const Json& json);
    static const QList<Json::Member>& ExpectObject(const Json& json, const Path& at);
    static const QList<Json>& ExpectArray(const Json& json, const Path& at);
    static int ExpectName(const Json& json, const QStringList& names, const Path& at);

    static void ReadValue(const Json& json, bool& field, const Path& at);
    static void ReadValue(const Json& json, int& field, const Path& at);
    static void ReadValue(const Json& json, qint64& field, const Path& at);
    static void ReadValue(const Json& json, float& field, const Path& at);
    static void ReadValue(const Json& json, double& field, const Path& at);
    static void ReadValue(const Json& json, QString& field, const Path& at);
    static void ReadValue(const Json& json, QDateTime& field, const Path& at);
    static void ReadValue(const Json& json, Json& field, const Path& at);

    template <class T>
    static void ReadValue(const Json& json, T& field, const Path& at)
    {
        if constexpr (requires { JsonNames(field); }) {
            field = static_cast<T>(ExpectName(json, JsonNames(field), at));
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(field);
            ReadValue(json, number, at);
            field = static_cast<T>(number);
        } else {
            ExpectObject(json, at);
            JsonFields reader(&json, nullptr, &at);
            field.Fields(reader);
        }
    }

    template <class T>
    static void ReadValue(const Json& json, std::optional<T>& field, const Path& at)
    {
        if (std::is_arithmetic_v<T> && IsEmptyText(json))
            return;
        ReadValue(json, field ? *field : field.emplace(), at);
    }

    template <class T>
    static void ReadValue(const Json& json, QList<T>& list, const Path& at)
    {
        const QList<Json>& items = ExpectArray(json, at);
        list = QList<T>(items.size());
        for (qsizetype index = 0; index < items.size(); ++index)
            Read(items[index], list[index], {&at, {}, index});
    }

    template <class T>
    static void ReadValue(const Json& json, QMap<QString, T>& map, const Path& at)
    {
        map.clear();
        for (const auto& [key, member] : ExpectObject(json, at))
            Read(member, map[key], {&at, key});
    }

    const Json* source;
    Json* target;
    const Path* path;
};

/// A record, or anything else that may be a field, as a JSON value and as JSON text.
template <class T>
Json ToJsonValue(const T& record)
{
    return JsonFields::Write(record);
}

template <class T>
QString ToJson(const T& record)
{
    return ToJsonValue(record).Dump();
}

/// Reads over what `record` holds. Throws `JsonError`, which names the field: "players[2].lives: expected a whole
/// number". Null is refused too, since it is no record.
template <class T>
void ReadJson(const Json& json, T& record)
{
    if (json.IsNull())
        throw JsonError("expected a value, not null");
    JsonFields::Read(json, record, {});
}

/// Both throw `JsonError`.
template <class T>
T FromJsonValue(const Json& json)
{
    T record = T();
    ReadJson(json, record);
    return record;
}

template <class T>
T FromJson(const QString& text)
{
    return FromJsonValue<T>(Json::Parse(text));
}

} // namespace ostrel
