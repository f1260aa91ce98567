#pragma once

#include <QString>

namespace ostrel::games {

/// An amount of the server's in the currency's form, as markup. A missing one gives an empty text.
QString AmountText(const QString& amount);
/// A time of the server's in the device's zone, in a pattern of `FormatTime`. An unreadable one is logged and gives an
/// empty text.
QString LocalTimeText(const QString& isoTime, const QString& pattern);
/// From one time of the server's to another: "45m", "26h 05m". Empty when either is unreadable.
QString DurationText(const QString& isoStart, const QString& isoEnd);
/// Fills {0}, {1} and {2} with the whole hours, and the minutes and seconds beyond them. Never less than nothing.
QString SpanText(const QString& pattern, double seconds);

} // namespace ostrel::games
