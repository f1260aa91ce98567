#include "core/extensions/MVK_CurrencyExtensions.h"

#include "core/build/MVK_Constants.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel {

QString MVK_CurrencyExtensions::ToCurrency(const QString& amount)
{
    // Amounts that are texts come from the server.
    return Format("{0} {1}", MVK_Constants::CURRENCY_SYMBOL(), Markup::Escape(amount));
}

QString MVK_CurrencyExtensions::ToCurrency(int amount)
{
    return ToCurrency(ToText(amount));
}

QString MVK_CurrencyExtensions::ToCurrency(qint64 amount)
{
    return ToCurrency(ToText(amount));
}

QString MVK_CurrencyExtensions::ToCurrency(float amount)
{
    return ToCurrency(ToText(amount, "N2"));
}

QString MVK_CurrencyExtensions::ToCurrency(double amount)
{
    return ToCurrency(ToText(amount, "N2"));
}

} // namespace ostrel
