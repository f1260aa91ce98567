/*
 * Carries a deposit from its request to its outcome, and prices coins in the player's currency. An
 * order's answer holds the data of several payment ways side by side, and GetSessionData picks the
 * one to hand on. The conversion rate gives a bare value first, from which the shown price is
 * made.
 */
#include "core/payments/DepositRecords.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel {

MVK_DepositOrderRequestVo::MVK_DepositOrderRequestVo(const QString& amount, const QString& promoCode,
                                                     bool isPayingViaUPI)
    : amount(amount)
    , promoCode(promoCode)
    , isPayingViaUPI(isPayingViaUPI)
{
}

QString MVK_DepositOrderResponseVo::GetSessionData(bool isPayingViaUPI) const
{
    // UPI is decided before the gateway is looked at, so a payment link works with no gateway
    // named.
    if (isPayingViaUPI)
        return paymentLink;
    // A Juspay order without a payload falls through to the empty text at the end.
    if (gateway.compare("Juspay", Qt::CaseInsensitive) == 0 && !juspaySessionData.IsNull())
        return juspaySessionData.AsText(juspaySessionData.Dump());
    if (gateway.compare("Cashfree", Qt::CaseInsensitive) == 0)
        return cashfreeSessionData;
    return "";
}

void MVK_DepositOrderResponseVo::Fields(JsonFields& f)
{
    // The session fields have other names than their JSON keys: `paymentSessionId` fills the
    // Cashfree one and `sdkPayload` the Juspay one.
    f("paymentLink", paymentLink)("orderId", orderId)("gateway", gateway)("paymentSessionId", cashfreeSessionData);
    f("sdkPayload", juspaySessionData);
}

void MVK_DepositStatusResponseVo::Fields(JsonFields& f)
{
    f("status", status)("amount", amount)("promoCode", promoCode)("isFirstDeposit", isFirstDeposit);
}

QString MVK_ConversionRateResponseVo::GetConvertedValue(const QString& value) const
{
    // Narrowed only at the end, so that no rounding error of single precision reaches the price.
    return ToText(static_cast<float>(ToDouble(value) * Widen(conversionRate)));
}

QString MVK_ConversionRateResponseVo::GetConvertedCurrency(const QString& value) const
{
    // Rupees show their symbol, other currencies their code: "₹ 1,500.00" but "USD 1.20".
    const bool isRupee = currencyCode.compare("INR", Qt::CaseInsensitive) == 0;
    // The price is written as every other amount; the order itself carries the value as the rate gives it.
    return Format("{0} {1}", Markup::Escape(isRupee ? currencySymbol : currencyCode),
                  ToText(ToDouble(GetConvertedValue(value)), "N2"));
}

void MVK_ConversionRateResponseVo::Fields(JsonFields& f)
{
    f("currencyCode", currencyCode)("currencySymbol", currencySymbol)("conversionRate", conversionRate);
}

} // namespace ostrel
