/*
 * Turns numbers, flags and times into text by short style patterns, and reads numbers and times
 * back. A FormatArgument fixes its plain text when it is built and keeps a double beside it if it
 * is a number; the style is applied only when the text is asked for. FormatList and ToText both
 * end in FormatArgument::Text. Styled numbers and whole hundredths share ScaleAndRound, so a shown
 * amount and a compared one round alike.
 */
#include "platform/text/Format.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace ostrel {
namespace {

struct NumberStyle {
    int wholeDigits = 1;
    int decimals = 0;
    bool isGrouped = false;
};

// An empty or unknown style gives nothing, and the caller then falls back to the plain text.
std::optional<NumberStyle> ParseStyle(QStringView style)
{
    if (style.size() == 2 && style[1].isDigit()) {
        const int digits = style[1].digitValue();
        if (style[0] == u'N' || style[0] == u'F')
            return NumberStyle{.decimals = digits, .isGrouped = style[0] == u'N'};
        if (style[0] == u'D')
            return NumberStyle{.wholeDigits = digits};
    }
    // "00" also enters the branch above, matches no letter there and falls through to here.
    // "00.00" gives two whole digits and two decimals; without a point the second part is empty
    // and counts as none.
    if (!style.startsWith(u'0'))
        return std::nullopt;
    const auto parts = style.split(u'.');
    return NumberStyle{static_cast<int>(parts[0].size()), static_cast<int>(parts.value(1).size())};
}

/// Rounds the decimal number that was meant, not its binary neighbour: 1.005 is stored a little low, yet gives 101.
double ScaleAndRound(double number, int decimals)
{
    const double scaled = number * std::pow(10, decimals);
    // 1.005 * 100 comes to 100.49999999999999. Written with 15 significant digits it reads 100.5,
    // which rounds to 101.
    return std::round(QString::number(scaled, 'g', std::numeric_limits<double>::digits10).toDouble());
}

// Works on the digits of the scaled whole number: 1234.5 with "N2" becomes "123450", then
// "1234.50", then "1,234.50".
QString Styled(double number, const NumberStyle& style)
{
    constexpr int GroupSize = 3;
    const double scaled = ScaleAndRound(number, style.decimals);
    // The padding guarantees a digit before the point: 0.5 with "F2" is "50", padded to "050", and
    // so gives "0.50".
    QString text = QString::number(std::abs(scaled), 'f', 0).rightJustified(style.wholeDigits + style.decimals, u'0');
    const qsizetype point = text.size() - style.decimals;
    if (style.decimals > 0)
        text.insert(point, u'.');
    // Runs from right to left, so that an inserted comma does not shift the places still to come.
    for (qsizetype group = point - GroupSize; style.isGrouped && group > 0; group -= GroupSize)
        text.insert(group, u',');
    // The sign is judged after rounding, so -0.001 with two decimals gives "0.00" and not "-0.00".
    return scaled < 0 ? u'-' + text : text;
}

// The fewest digits that read back as the same `Number`, never with an exponent. The type matters:
// 0.1f gives "0.1" as a float, but a long tail of digits once it is converted to double.
template <class Number>
QString Shortest(Number number)
{
    // Room for every digit of the smallest and of the largest double.
    std::array<char, 400> buffer;
    // Adding 0 turns -0.0 into 0.0 and changes no other value.
    const Number withoutNegativeZero = number + 0;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), withoutNegativeZero, std::chars_format::fixed).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

/// The text for what stands between two braces, or nothing when that names no argument.
std::optional<QString> Fill(QStringView placeholder, std::initializer_list<FormatArgument> arguments)
{
    const qsizetype colon = placeholder.indexOf(u':');
    bool isIndex = false;
    const uint index = (colon < 0 ? placeholder : placeholder.first(colon)).toUInt(&isIndex);
    if (!isIndex || index >= arguments.size())
        return std::nullopt;
    return std::data(arguments)[index].Text(colon < 0 ? QStringView() : placeholder.sliced(colon + 1));
}

QString TimeField(const QDateTime& time, const QString& field)
{
    constexpr int HoursOnDial = 12;
    const int hour = time.time().hour();
    // Midnight and noon both show 12: (0 + 11) % 12 + 1 and (12 + 11) % 12 + 1. Hour 13 gives 1.
    // The field's length becomes the number of zeros in the style. Qt would count an "h" to 23
    // here, as it sees no AM or PM mark beside it.
    if (field.startsWith(u'h'))
        return ToText((hour + HoursOnDial - 1) % HoursOnDial + 1, QString(field.size(), u'0'));
    if (field == u"tt")
        return hour < HoursOnDial ? "AM" : "PM";
    return QLocale::c().toString(time, field == u"fff" ? "zzz" : field);
}

} // namespace

FormatArgument::FormatArgument(const QString& text)
    : text(text)
{
}

FormatArgument::FormatArgument(QStringView text)
    : text(text.toString())
{
}

FormatArgument::FormatArgument(QChar character)
    : text(character)
{
}

FormatArgument::FormatArgument(const char* utf8)
    : text(QString::fromUtf8(utf8))
{
}

FormatArgument::FormatArgument(const QByteArray& utf8)
    : text(QString::fromUtf8(utf8))
{
}

FormatArgument::FormatArgument(const std::string& utf8)
    : text(QString::fromStdString(utf8))
{
}

FormatArgument::FormatArgument(bool flag)
    : text(flag ? "true" : "false")
{
}

// The plain text comes from the integer itself and is exact; a styled one goes through the double,
// which is exact up to 2^53.
FormatArgument::FormatArgument(qint64 number)
    : text(QString::number(number))
    , number(static_cast<double>(number))
{
}

FormatArgument::FormatArgument(float number)
    : FormatArgument(Widen(number))
{
}

FormatArgument::FormatArgument(double number)
    : text(Shortest(number))
    , number(number)
{
}

QString FormatArgument::Text(QStringView style) const
{
    const auto numberStyle = ParseStyle(style);
    return number && std::isfinite(*number) && numberStyle ? Styled(*number, *numberStyle) : text;
}

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> arguments)
{
    QString result("");
    QStringView rest = pattern;
    // Looks for the closing brace first and then for the nearest opening one before it, so outer
    // braces survive: {"a":{0}} with 4 gives {"a":4}. Each turn moves past one closing brace,
    // whether it was filled or copied.
    for (qsizetype close = rest.indexOf(u'}'); close >= 0; close = rest.indexOf(u'}')) {
        const qsizetype open = rest.first(close).lastIndexOf(u'{');
        if (const auto filled = open < 0 ? std::nullopt : Fill(rest.first(close).sliced(open + 1), arguments))
            result.append(rest.first(open)).append(*filled);
        else
            result.append(rest.first(close + 1));
        rest = rest.sliced(close + 1);
    }
    return result.append(rest);
}

QString ToText(const FormatArgument& value, const QString& style)
{
    return value.Text(style);
}

std::optional<double> ParseDouble(QStringView text)
{
    static const QRegularExpression pattern(R"(\A\s*+(?:\p{Sc}\s*+)?(?<before>[-+(]?)(?:\p{Sc}\s*+)?)"
                                            R"((?<digits>(?:\d[\d,]*+(?:\.\d*+)?|\.\d++)(?:[eE][-+]?\d++)?))"
                                            R"(\s*+\p{Sc}?(?<after>[-+)]?)\s*+\z)");
    const QRegularExpressionMatch match = pattern.match(text.toString());
    // The "n" stands for the digits, so the signs around them can be compared as one short text.
    // "(42)" gives "(n)", while "(1" and "-1-" give "(n" and "-n-", which are in neither list.
    const QString signs = match.captured(u"before") + u'n' + match.captured(u"after");
    const bool isNegative = signs == u"-n" || signs == u"n-" || signs == u"(n)";
    const bool isPositive = signs == u"n" || signs == u"+n" || signs == u"n+";

    bool isNumber = false;
    const double number = match.captured(u"digits").remove(u',').toDouble(&isNumber);
    // Without a match the digits are empty and fail to convert, as does a number too large for a
    // double.
    if (!isNumber || !(isNegative || isPositive))
        return std::nullopt;
    return isNegative ? -number : number;
}

std::optional<int> ParseInt(QStringView text)
{
    using Limits = std::numeric_limits<int>;
    const auto number = ParseDouble(text);
    // The range is checked before the cast, which is undefined outside it. A double holds every
    // int exactly.
    if (!number || std::trunc(*number) != *number || *number < Limits::min() || *number > Limits::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

qint64 ToHundredths(double amount)
{
    // Far beyond any real amount, and small enough for sums not to overflow.
    constexpr double Limit = 1e15;
    // NaN is dealt with first, as clamping would let it through to the cast. The limit gives 1e17
    // hundredths, against about 9.2e18 for the largest qint64.
    return std::isnan(amount) ? 0 : static_cast<qint64>(ScaleAndRound(std::clamp(amount, -Limit, Limit), 2));
}

double Widen(float number)
{
    return Shortest(number).toDouble();
}

std::optional<QDateTime> ParseIsoTime(const QString& text)
{
    // Qt reads a time without an offset in the local zone, where it may not even exist; so UTC is said beforehand.
    static const QRegularExpression endsWithOffset(R"(([Zz]|[-+]\d\d(:?\d\d)?)\z)");
    constexpr qsizetype DateLength = 10;
    QString iso = text.trimmed();
    // Must come before the test for an offset: the "-05" that ends "2024-03-05" would pass for
    // one.
    if (iso.size() == DateLength)
        iso += u"T00:00";
    if (!iso.contains(endsWithOffset))
        iso += u'Z';
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
    return time.isValid() ? std::optional(time.toUTC()) : std::nullopt;
}

QString ToIsoTime(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString FormatTime(const QDateTime& time, const QString& pattern)
{
    // A run of one letter is a single field, and other characters are copied one by one, an
    // unclosed quote included. The option lets "." match a line break, which would otherwise be
    // dropped.
    static const QRegularExpression pieces("'(?<quoted>[^']*)'|(?<field>y+|M+|d+|H+|h+|m+|s+|fff|tt)|.",
                                           QRegularExpression::DotMatchesEverythingOption);
    QString result("");
    if (!time.isValid())
        return result;
    for (const QRegularExpressionMatch& piece : pieces.globalMatch(pattern)) {
        if (piece.hasCaptured(u"field"))
            result += TimeField(time, piece.captured());
        else
            result += piece.hasCaptured(u"quoted") ? piece.captured(u"quoted") : piece.captured();
    }
    return result;
}

} // namespace ostrel
