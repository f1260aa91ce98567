/*
 * Reads amounts from text fields and compares them with configured limits; text that is no number
 * counts as 0, and so does a negative one.
 */
#include "account/orders/Amounts.h"

#include "core/build/MVK_Constants.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "platform/signals/Owner.h"
#include "platform/text/Format.h"
#include "ui/fields/Field.h"

namespace ostrel::account {

void PrepareAmountField(Owner& owner, Field& field)
{
    field.SetPrefix(MVK_Constants::CURRENCY_SYMBOL());
    owner.Listen(field.Unfocused, [&field](QString text) {
        // "007" becomes "7", and "0" becomes an empty text.
        while (text.startsWith(u'0'))
            text.remove(0, 1);
        field.SetText(text);
    });
}

double AmountIn(const Field& field)
{
    return std::max(0.0, ParseDouble(field.Text()).value_or(0));
}

int WholeAmountIn(const Field& field)
{
    // toInt() gives 0 unless the whole text is an integer that fits, so "12.5" counts as 0 and not
    // as 12.
    return std::max(0, field.Text().toInt());
}

bool IsAboveLimit(double amount, const QString& limit)
{
    // The limit itself is still allowed: with a limit of "500", 500 passes and 501 does not.
    return !limit.isEmpty() && amount > ToDouble(limit);
}

} // namespace ostrel::account
