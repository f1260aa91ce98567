#pragma once

#include <QList>
#include <QString>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace ostrel {

/// A text that is not JSON, or a value that does not fit its record. `what()` is one line and quotes no value.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value, for data without a fixed shape. Objects keep their keys in order, and copies are cheap.
///
///     Json parameters{{"game", "Ludo"}, {"fee", 10}};
///     parameters.Set("won", true);
///     const QString game = Json::Parse(text)["table"]["game"].AsText();
///
/// Braces always make an object: copy with `=`, and make a list with `Json::Array`.
class Json {
public:
    using Member = std::pair<QString, Json>;

    /// Deeper documents are refused, so that nothing which walks a value can run out of stack.
    static constexpr int MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(int number);
    Json(long number);
    Json(long long number);
    Json(float number);
    Json(double number);
    Json(const char* text);
    /// A null string gives null.
    Json(const QString& text);
    Json(std::initializer_list<Member> members);
    Json(const void*) = delete;

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array();
    static Json Array(QList<Json> items);
    static Json Object();
    static Json Object(QList<Member> members);

    /// Throws `JsonError`.
    static Json Parse(const QString& text);
    /// For an array, `itemTexts` gets each item's text as it stands in `text`.
    static Json Parse(QStringView text, QList<QStringView>* itemTexts = nullptr);
    static Json ParseUtf8(QByteArrayView utf8);
    static std::optional<Json> TryParse(const QString& text);

    /// The compact text.
    QString Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Numbers, flags and their texts are taken for each other. What cannot be converted gives nothing.
    std::optional<bool> TryBool() const;
    std::optional<qint64> TryInt64() const;
    std::optional<int> TryInt() const;
    std::optional<double> TryDouble() const;
    std::optional<QString> TryText() const;

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    QString AsText(const QString& fallback = {}) const;

    /// Empty unless this is an array, or an object.
    const QList<Json>& Items() const;
    const QList<Member>& Members() const;

    /// The member with exactly this key, else with this key in another case, else null.
    const Json& operator[](QAnyStringView key) const;
    /// The item, or null when there is none.
    const Json& At(qsizetype index) const;
    bool Contains(QAnyStringView key) const;

    /// Replaces or appends a member. What is not an object becomes an empty one first.
    Json& Set(const QString& key, Json member);
    /// What is not an array becomes an empty one first.
    Json& Append(Json item);

    /// Values are equal when their compact texts are.
    bool operator==(const Json& other) const;

private:
    const Json* Find(QAnyStringView key) const;

    std::variant<std::monostate, bool, qint64, double, QString, std::shared_ptr<QList<Json>>,
                 std::shared_ptr<QList<Member>>>
        value;
};

} // namespace ostrel
