#pragma once

#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <optional>
#include <type_traits>

// Numbers and times as texts, and back. Nothing here depends on the machine's locale.

namespace ostrel {

/// One value for `Format`: a text, a number, a flag ("true", "false") or an enum (its number).
class FormatArgument {
public:
    FormatArgument(const QString& text);
    FormatArgument(QStringView text);
    FormatArgument(QChar character);
    FormatArgument(const char* utf8);
    FormatArgument(const QByteArray& utf8);
    FormatArgument(const std::string& utf8);
    FormatArgument(bool flag);
    FormatArgument(qint64 number);
    FormatArgument(float number);
    FormatArgument(double number);
    FormatArgument(const void*) = delete;

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T number)
        : FormatArgument(static_cast<qint64>(number))
    {
    }

    /// See `ToText`.
    QString Text(QStringView style) const;

private:
    QString text;
    std::optional<double> number;
};

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1}", ... in one pass, so braces inside an argument are never filled in turn. A placeholder may name
/// a style of `ToText`: "{0:D2}:{1:D2}". Braces that name no argument stay as they are.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments)
{
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// A value as text. Without a style a number takes the shortest form that reads back the same: 0.1, 20, 1234.5.
/// Styles, for 1234.5: "N2" 1,234.50; "N0" 1,235; "F1" 1234.5; "D6" 001235; and zeros for the least number of
/// digits, as "00" or "0.00". Halves round away from zero.
QString ToText(const FormatArgument& value, const QString& style = {});

/// Allows blanks around the number, a leading or trailing sign, parentheses for a negative number, "," between
/// groups, an exponent and a currency sign. Gives nothing for anything else, or for a number that is not finite.
std::optional<double> ParseDouble(QStringView text);
/// Also gives nothing for a fraction, or outside the range of an `int`.
std::optional<int> ParseInt(QStringView text);

/// An amount in whole hundredths, the form in which amounts are compared: 0.1 + 0.7 pays for 0.8.
qint64 ToHundredths(double amount);

/// The double that a float's shortest text stands for: 0.1f gives 0.1, not 0.10000000149.
double Widen(float number);

/// Reads ISO 8601, in UTC when no offset is given, and returns the moment in UTC.
std::optional<QDateTime> ParseIsoTime(const QString& text);
/// "2024-03-05T14:07:00.000Z".
QString ToIsoTime(const QDateTime& time);

/// Writes a time in the zone that it carries; an invalid one gives an empty text. The pattern knows yyyy, yy, MMM,
/// MM, dd, d, HH (0 to 23), hh and h (1 to 12), mm, ss, fff, tt (AM or PM) and 'quoted text'.
QString FormatTime(const QDateTime& time, const QString& pattern);

} // namespace ostrel
