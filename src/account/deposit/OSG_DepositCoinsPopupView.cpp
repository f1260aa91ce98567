/*
 * Prices the typed coins, again on each change of the amount and whenever a conversion rate
 * arrives.
 */
#include "account/deposit/OSG_DepositCoinsPopupView.h"

#include "platform/text/Format.h"

namespace ostrel::account {

void OSG_DepositCoinsPopupView::OnCreate()
{
    OSG_DepositFormView::OnCreate();
    Listen(form->amountInputField->Changed, &OSG_DepositCoinsPopupView::ShowPrice);
}

void OSG_DepositCoinsPopupView::SetConversionRate(const std::optional<MVK_BackendResponseVo>& response)
{
    rateCover->SetConversionRate(response);
    // Coins typed before the rate came get their price now.
    ShowPrice();
}

void OSG_DepositCoinsPopupView::ShowPrice()
{
    const int coins = form->Amount();
    // With 0 coins the text is emptied.
    conversionValueText->SetText(coins > 0 ? rateCover->ConversionRateResponseVo.GetConvertedCurrency(ToText(coins))
                                           : QString());
}

} // namespace ostrel::account
