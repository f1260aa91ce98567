#pragma once

#include <QDateTime>

namespace ostrel {

inline namespace MVK_DateTimeExtensions {

/// The device's local date, the separator and the time: "05/03/2024 07:37 PM". Empty for an absent time.
QString ToLocalDateTime(const QDateTime& dateTime, const QString& separator);

} // namespace MVK_DateTimeExtensions

} // namespace ostrel
