#pragma once

#include <QDateTime>
#include <QString>

namespace ostrel {

inline namespace MVK_StringExtensions {

/// Each logs an error and gives 0 for a text that is no number. `ParseInt` and `ParseDouble` are the silent forms.
int ToInt(const QString& str);
float ToFloat(const QString& str);
double ToDouble(const QString& str);

/// An ISO 8601 time, in UTC. For anything else it logs an error and gives `ZeroDate()`.
QDateTime ToDateTime(const QString& str);
/// 1 January of the year 1, which lies before every deadline.
QDateTime ZeroDate();

/// At most the first `substringLength` UTF-16 units, and never half a character.
QString GetSubstring(const QString& str, int substringLength);
/// Likewise, but a text that had to be cut ends in "...".
QString GetEllipsizedSubstring(const QString& str, int substringLength);

/// What stands before the first "-" of a coupon code, or "OSTREL".
QString GetCouponPartner(const QString& str);

} // namespace MVK_StringExtensions

} // namespace ostrel
