/*
 * Lays out how the amount to add follows from the fee and the balances. All of it is drawn once,
 * at the start, from the wallet in the model and the fee in the request.
 */
#include "account/wallet/OSG_LowBalancePopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"

namespace ostrel::account {

double OSG_LowBalancePopupView::JoinFee() const
{
    const auto request = RequestAs<MVK_LowBalancePopupVo>();
    // Without such a request the fee counts as 0.
    return request ? request->JoinFee : 0;
}

void OSG_LowBalancePopupView::OnStart()
{
    MVK_PanelView::OnStart();
    ListenToClick(closeButton->Clicked, CloseButtonClicked);
    ListenToClick(addButton->Clicked, AddButtonClicked);

    const MVK_WalletResponseVo& wallet = appModel->Profile.wallet;
    const int toAdd = wallet.GetRemainingAmount(JoinFee());
    // Subtracted in whole hundredths, so that binary fractions leave no stray remainder. A fee of
    // 50 against 20.25 main and 10.50 win is 5000 - 3075 = 1925, or 19.25; with 20 to add, the two
    // differ and the shortfall is shown.
    const double shortfall = double(ToHundredths(JoinFee()) - ToHundredths(wallet.Main() + wallet.Win())) / 100;
    const QString missing = ToCurrency(double(toAdd));
    const QString message =
        Format("{0} <color=yellow>{1}</color> {2}", localizationService->GetText("Confirmation_065"),
               localizationService->LocalizeNumber(missing), localizationService->GetText("Confirmation_066"));
    localizationService->LocalizeText(messageText, message, false);
    joinFeeText->SetText(ToCurrency(JoinFee()));
    totalBalanceText->SetText(ToCurrency(wallet.Total()));
    remainingFeeText->SetText(missing);
    unusableBonusText->SetText(wallet.Bonus() > 0 ? "- " + ToCurrency(wallet.Bonus()) : QString());
    // Deposits are whole rupees: the exact shortfall shows how the amount to add follows from the lines above.
    shortfallText->SetText(shortfall > 0 && shortfall != toAdd ? ToCurrency(shortfall) : QString());
}

} // namespace ostrel::account
