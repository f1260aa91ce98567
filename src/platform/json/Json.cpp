/*
 * Holds one JSON value in a variant and gives it construction, conversion, lookup, change and
 * compact text. Lists and objects sit behind shared pointers, so copies share them until `Set` or
 * `Append` calls `Detach`. The `Try` methods convert from the alternative that is held, and the
 * `As` methods add a fallback. `Items` and `Members` are empty for a value of another kind, so
 * loops and lookups need no check first. `Dump` walks the value recursively, and equality rests on
 * its text.
 */
#include "platform/json/Json.h"

#include "platform/text/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {
namespace {

using SharedItems = std::shared_ptr<QList<Json>>;
using SharedMembers = std::shared_ptr<QList<Json::Member>>;

// What a failed lookup returns by reference, so that `json["a"]["b"]` gives null when "a" is
// missing, without a check at each step.
const Json Null;

/// The list behind `shared`, first copied when another value still refers to it.
template <class List>
List& Detach(std::shared_ptr<List>& shared)
{
    // Without this copy, a change through one value would show in the others that share the list.
    // In `json.Append(json)` the argument is a second owner, so the list is copied and cannot come
    // to contain itself.
    if (shared.use_count() > 1)
        shared = std::make_shared<List>(*shared);
    return *shared;
}

void WriteText(QString& out, QStringView text)
{
    out += u'"';
    // Runs that need no escape go in whole.
    qsizetype plain = 0;
    // `plain` is where the pending run starts. For a"b the quote at 1 writes the run a, sets
    // `plain` to 2 and adds \", and the b goes in after the loop.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character >= u' ' && character != u'"' && character != u'\\')
            continue;
        out += text.sliced(plain, at - plain);
        plain = at + 1;
        if (character == u'\n')
            out += u"\\n";
        else if (character < u' ')
            out += QString::asprintf("\\u%04x", character.unicode());
        else
            out.append(u'\\').append(character);
    }
    out += text.sliced(plain);
    out += u'"';
}

void Write(QString& out, const Json& json)
{
    QStringView separator;
    // Texts must be tested before the last branch, which would write them without quotes or
    // escapes.
    if (json.IsText()) {
        WriteText(out, json.AsText());
    } else if (json.IsArray()) {
        out += u'[';
        for (const Json& item : json.Items()) {
            out += std::exchange(separator, u",");
            Write(out, item);
        }
        out += u']';
    } else if (json.IsObject()) {
        out += u'{';
        for (const auto& [key, member] : json.Members()) {
            out += std::exchange(separator, u",");
            WriteText(out, key);
            out += u':';
            Write(out, member);
        }
        out += u'}';
    } else {
        // Flags and numbers have a text of their own; null has none, so the fallback is written.
        out += json.AsText(QStringLiteral("null"));
    }
}

} // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json& Json::operator=(const Json&) = default;
Json::~Json() = default;

// A plain move would leave `other` with the same alternative and an empty pointer in it, which
// `Items` or `Members` would then dereference. The exchange leaves it null instead.
Json::Json(Json&& other) noexcept
    : value(std::exchange(other.value, {}))
{
}

Json& Json::operator=(Json&& other) noexcept
{
    // The value is taken out before it is assigned, so moving a value onto itself keeps it.
    value = std::exchange(other.value, {});
    return *this;
}

Json::Json(std::nullptr_t) { }

Json::Json(bool flag)
    : value(flag)
{
}

Json::Json(int number)
    : value(qint64{number})
{
}

Json::Json(long number)
    : value(qint64{number})
{
}

Json::Json(long long number)
    : value(qint64{number})
{
}

Json::Json(float number)
    : Json(Widen(number))
{
}

Json::Json(double number)
{
    // JSON cannot spell the others.
    if (std::isfinite(number))
        value = number;
}

Json::Json(const char* text)
    : Json(QString::fromUtf8(text))
{
}

Json::Json(const QString& text)
{
    // An empty text that is not null stays a text.
    if (!text.isNull())
        value = text;
}

Json::Json(std::initializer_list<Member> members)
    : value(std::make_shared<QList<Member>>(members))
{
}

Json Json::Array()
{
    return Array({});
}

Json Json::Array(QList<Json> items)
{
    Json array;
    array.value = std::make_shared<QList<Json>>(std::move(items));
    return array;
}

Json Json::Object()
{
    return Object({});
}

Json Json::Object(QList<Member> members)
{
    Json object;
    object.value = std::make_shared<QList<Member>>(std::move(members));
    return object;
}

QString Json::Dump() const
{
    QString out;
    out.reserve(256);
    Write(out, *this);
    return out;
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(value);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(value);
}

bool Json::IsNumber() const
{
    return std::holds_alternative<qint64>(value) || std::holds_alternative<double>(value);
}

bool Json::IsText() const
{
    return std::holds_alternative<QString>(value);
}

bool Json::IsArray() const
{
    return std::holds_alternative<SharedItems>(value);
}

bool Json::IsObject() const
{
    return std::holds_alternative<SharedMembers>(value);
}

// The words are tried before numbers, so "TRUE" gives true, and a text that reads as a number goes
// by whether that is zero. Null, lists and objects give nothing.
std::optional<bool> Json::TryBool() const
{
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* text = std::get_if<QString>(&value)) {
        if (text->compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (text->compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
    }
    if (const auto number = TryDouble())
        return *number != 0;
    return std::nullopt;
}

std::optional<qint64> Json::TryInt64() const
{
    if (const auto* whole = std::get_if<qint64>(&value))
        return *whole;
    // Read as whole digits before trying `double`, which holds every whole number only up to 2^53:
    // "9007199254740993" would come back ending in 2.
    if (const auto* text = std::get_if<QString>(&value)) {
        bool isWhole = false;
        if (const qint64 whole = text->toLongLong(&isWhole); isWhole)
            return whole;
    }
    // Casting 2^63 or more to `qint64` is undefined, so the range is checked first. 2.0 gives 2,
    // while 2.5 differs from its truncation and gives nothing, as does NaN, which is unequal to
    // itself.
    constexpr double Limit = 0x1p63;
    const auto number = TryDouble();
    if (!number || std::trunc(*number) != *number || std::abs(*number) >= Limit)
        return std::nullopt;
    return static_cast<qint64>(*number);
}

std::optional<int> Json::TryInt() const
{
    const auto whole = TryInt64();
    // 3000000000 gives nothing here instead of being cut down to another number.
    if (!whole || !std::in_range<int>(*whole))
        return std::nullopt;
    return static_cast<int>(*whole);
}

// A flag gives nothing here, nor in the whole-number readers, though `TryBool` does take numbers.
std::optional<double> Json::TryDouble() const
{
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* whole = std::get_if<qint64>(&value))
        return static_cast<double>(*whole);
    if (const auto* text = std::get_if<QString>(&value))
        return ParseDouble(*text);
    return std::nullopt;
}

std::optional<QString> Json::TryText() const
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&value))
        return ToText(*whole);
    if (const auto* number = std::get_if<double>(&value))
        return ToText(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return ToText(*flag);
    return std::nullopt;
}

bool Json::AsBool(bool fallback) const
{
    return TryBool().value_or(fallback);
}

int Json::AsInt(int fallback) const
{
    return TryInt().value_or(fallback);
}

double Json::AsDouble(double fallback) const
{
    return TryDouble().value_or(fallback);
}

QString Json::AsText(const QString& fallback) const
{
    return TryText().value_or(fallback);
}

const QList<Json>& Json::Items() const
{
    static const QList<Json> none;
    // For an array, the reference points into the shared list, so it holds only while that list
    // lives and is not changed.
    return IsArray() ? *std::get<SharedItems>(value) : none;
}

const QList<Json::Member>& Json::Members() const
{
    static const QList<Member> none;
    return IsObject() ? *std::get<SharedMembers>(value) : none;
}

namespace {

/// Whether a name in ASCII, as records spell theirs, is exactly this key.
bool IsSameName(QStringView key, QUtf8StringView name)
{
    // In ASCII one byte is one UTF-16 unit, so the two sizes can be compared.
    if (key.size() != name.size())
        return false;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (key[at].unicode() != char16_t(name[at]))
            return false;
    }
    return true;
}

bool IsAscii(QUtf8StringView name)
{
    // `char` may be signed: without the cast, bytes from 0x80 up could be negative and pass.
    return std::ranges::all_of(name, [](char letter) { return uchar(letter) < 0x80; });
}

} // namespace

// Gives a pointer into this value's list, which a later change may invalidate, or a null pointer.
// An exact match anywhere wins over one in another case: in {"a":1,"A":2}, "a" finds 1 although
// "A" stands nearer the end.
const Json* Json::Find(QAnyStringView key) const
{
    const QList<Member>& members = Members();
    // From the end: of a key that a document repeats, the last one counts. Records read every field by a name in
    // ASCII, which is matched exactly here without a general comparison.
    bool isPlainName = false;
    const Json* found = key.visit([&](auto name) -> const Json* {
        if constexpr (std::is_same_v<decltype(name), QUtf8StringView>) {
            if ((isPlainName = IsAscii(name))) {
                for (const Member* member = members.constData() + members.size(); member != members.constData();) {
                    --member;
                    if (IsSameName(member->first, name))
                        return &member->second;
                }
            }
        }
        return nullptr;
    });
    if (found)
        return found;
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        // The exact search for a name in ASCII has already failed above.
        if (isPlainName && sensitivity == Qt::CaseSensitive)
            continue;
        for (const Member* member = members.constData() + members.size(); member != members.constData();) {
            --member;
            if (QAnyStringView::compare(member->first, key, sensitivity) == 0)
                return &member->second;
        }
    }
    return nullptr;
}

const Json& Json::operator[](QAnyStringView key) const
{
    const Json* member = Find(key);
    return member ? *member : Null;
}

const Json& Json::At(qsizetype index) const
{
    return index >= 0 && index < Items().size() ? Items()[index] : Null;
}

bool Json::Contains(QAnyStringView key) const
{
    return Find(key) != nullptr;
}

Json& Json::Set(const QString& key, Json member)
{
    if (!IsObject())
        *this = Object();
    QList<Member>& members = Detach(std::get<SharedMembers>(value));
    // Searched from the end, like `Find`, so of repeated keys the one that lookups see is
    // replaced. Case must match here: setting "A" beside "a" appends a second member.
    const auto existing = std::ranges::find(members.rbegin(), members.rend(), key, &Member::first);
    if (existing != members.rend())
        existing->second = std::move(member);
    else
        members.emplaceBack(key, std::move(member));
    return *this;
}

Json& Json::Append(Json item)
{
    if (!IsArray())
        *this = Array();
    Detach(std::get<SharedItems>(value)).append(std::move(item));
    return *this;
}

// Key order counts, so {"a":1,"b":2} differs from the same members in reverse, and the text "1"
// differs from the number 1 by its quotes.
bool Json::operator==(const Json& other) const
{
    return Dump() == other.Dump();
}

} // namespace ostrel
