#pragma once

#include <QString>
#include <optional>

namespace ostrel {
class Field;
class Owner;
} // namespace ostrel

namespace ostrel::account {

/// Draws the currency sign beside the field's text, and drops leading zeros when an edit ends.
void PrepareAmountField(Owner& owner, Field& field);

/// What the field holds; 0 when that is no amount.
double AmountIn(const Field& field);
int WholeAmountIn(const Field& field);

/// Whether the amount is above a limit of the configuration. An empty limit is none.
bool IsAboveLimit(double amount, const QString& limit);

} // namespace ostrel::account
