/*
 * Formats the server's amounts and times for display. Times pass through ReadTime, which logs what
 * it cannot parse, and the callers turn that into an empty text. DurationText hands its seconds to
 * SpanText, which does the division.
 */
#include "games/common/tournament/TournamentTexts.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"

namespace ostrel::games {
namespace {

constexpr qint64 Minute = 60;
constexpr qint64 Hour = 60 * Minute;

std::optional<QDateTime> ReadTime(const QString& isoTime)
{
    const auto time = ParseIsoTime(isoTime);
    if (!time)
        MVK_Debug::LogErrorFormat("<TournamentTexts/ReadTime> '{0}' is no time", isoTime);
    return time;
}

} // namespace

QString AmountText(const QString& amount)
{
    // With decimals and separators, as every other amount, whatever form the server sent.
    return amount.isEmpty() ? QString() : ToCurrency(ToDouble(amount));
}

QString LocalTimeText(const QString& isoTime, const QString& pattern)
{
    const auto time = ReadTime(isoTime);
    return time ? FormatTime(time->toLocalTime(), pattern) : QString();
}

QString DurationText(const QString& isoStart, const QString& isoEnd)
{
    // Both are read before either is checked, so two unreadable times are both logged.
    const auto start = ReadTime(isoStart);
    const auto end = ReadTime(isoEnd);
    if (!start || !end)
        return {};
    const qint64 seconds = start->secsTo(*end);
    // 300 seconds give "05m" and 7500 give "2h 05m". Hours are not wrapped into days.
    return SpanText(seconds >= Hour ? "{0}h {1:00}m" : "{1:00}m", double(seconds));
}

QString SpanText(const QString& pattern, double seconds)
{
    // Fractions are dropped and negative spans become zero. 3725 seconds fill the pattern with 1,
    // 2 and 5.
    const auto whole = qint64(std::max(seconds, 0.0));
    return Format(pattern, whole / Hour, whole % Hour / Minute, whole % Minute);
}

} // namespace ostrel::games
