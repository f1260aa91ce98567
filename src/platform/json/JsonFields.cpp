/*
 * Converts JSON values into the fields of a record and reports those that do not fit. The
 * templates in the header pick a `ReadValue` by the field's type; the simple ones here pass a
 * `Try` conversion to `Assign`, which stores it, keeps the default or calls `Refuse`. Each nested
 * value gets a `Path` linked to its parent's, and `Spell` turns that chain into text when a
 * reading fails.
 */
#include "platform/json/JsonFields.h"

#include "platform/text/Format.h"

#include <limits>

namespace ostrel {
namespace {

// Goes up to the root first, then adds one step on the way back: "players", index 2 and "lives"
// give "players[2].lives". The root has an empty key, so no dot leads the text.
QString Spell(const JsonFields::Path& at)
{
    const QString parent = at.parent ? Spell(*at.parent) : QString();
    if (at.index >= 0)
        return Format("{0}[{1}]", parent, at.index);
    return parent.isEmpty() ? at.key.toString() : parent + u'.' + at.key.toString();
}

[[noreturn]] void Refuse(const JsonFields::Path& at, const QString& expected)
{
    const QString where = Spell(at);
    throw JsonError(Format(where.isEmpty() ? "expected {1}" : "{0}: expected {1}", where, expected).toStdString());
}

/// An empty text stands for no value, so it keeps the default.
template <class T>
void Assign(T& field, const std::optional<T>& value, const Json& json, const JsonFields::Path& at, const char* expected)
{
    if (value)
        field = *value;
    else if (!json.IsText() || !json.AsText().isEmpty())
        Refuse(at, expected);
}

} // namespace

// `source` decides the direction: when it is null, fields are written to `target`, which must then
// be set. All three pointers are borrowed and must outlive this object.
JsonFields::JsonFields(const Json* source, Json* target, const Path* path)
    : source(source)
    , target(target)
    , path(path)
{
}

Json JsonFields::Write(const QDateTime& time)
{
    return time.isValid() ? Json(ToIsoTime(time)) : Json();
}

// Zero, false and an empty list count as set, so `IfSet` still writes them.
bool JsonFields::IsSet(const Json& json)
{
    return !json.IsNull() && !IsEmptyText(json);
}

bool JsonFields::IsEmptyText(const Json& json)
{
    return json.IsText() && json.AsText().isEmpty();
}

const QList<Json::Member>& JsonFields::ExpectObject(const Json& json, const Path& at)
{
    if (!json.IsObject())
        Refuse(at, "an object");
    return json.Members();
}

const QList<Json>& JsonFields::ExpectArray(const Json& json, const Path& at)
{
    if (!json.IsArray())
        Refuse(at, "a list");
    return json.Items();
}

// The index found becomes the enum's value, so `names` must follow the enumerators from 0. With
// Red and Blue, the inputs "blue", 1 and "1" all give 1.
int JsonFields::ExpectName(const Json& json, const QStringList& names, const Path& at)
{
    const QString name = json.AsText();
    for (int index = 0; index < names.size(); ++index) {
        if (names[index].compare(name, Qt::CaseInsensitive) == 0 || json.TryInt() == index)
            return index;
    }
    Refuse(at, "one of " + names.join(", "));
}

void JsonFields::ReadValue(const Json& json, bool& field, const Path& at)
{
    Assign(field, json.TryBool(), json, at, "true or false");
}

void JsonFields::ReadValue(const Json& json, int& field, const Path& at)
{
    Assign(field, json.TryInt(), json, at, "a whole number");
}

void JsonFields::ReadValue(const Json& json, qint64& field, const Path& at)
{
    Assign(field, json.TryInt64(), json, at, "a whole number");
}

void JsonFields::ReadValue(const Json& json, float& field, const Path& at)
{
    // Read as a `double` so that 1e39 can be refused before the cast, whose range it exceeds.
    // Starting from `field` lets an empty text keep the default.
    double number = field;
    ReadValue(json, number, at);
    if (std::abs(number) > std::numeric_limits<float>::max())
        Refuse(at, "a smaller number");
    field = static_cast<float>(number);
}

void JsonFields::ReadValue(const Json& json, double& field, const Path& at)
{
    Assign(field, json.TryDouble(), json, at, "a number");
}

void JsonFields::ReadValue(const Json& json, QString& field, const Path& at)
{
    Assign(field, json.TryText(), json, at, "a text");
}

void JsonFields::ReadValue(const Json& json, QDateTime& field, const Path& at)
{
    Assign(field, ParseIsoTime(json.AsText()), json, at, "an ISO 8601 time");
}

void JsonFields::ReadValue(const Json& json, Json& field, const Path&)
{
    field = json;
}

} // namespace ostrel
