#pragma once

#include <QString>

namespace ostrel {

inline namespace MVK_CurrencyExtensions {

/// Markup: the currency symbol, a blank and the amount. A text or a whole number stays as it is ("₹ 1500"); the
/// others get two decimals and group separators ("₹ 1,500.00").
QString ToCurrency(const QString& amount);
QString ToCurrency(int amount);
QString ToCurrency(qint64 amount);
QString ToCurrency(float amount);
QString ToCurrency(double amount);

} // namespace MVK_CurrencyExtensions

} // namespace ostrel
