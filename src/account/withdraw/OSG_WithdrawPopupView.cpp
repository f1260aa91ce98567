/*
 * Turns the popup's button clicks into signals for its mediator, and writes the withdrawal limits
 * from the model into the labels.
 */
#include "account/withdraw/OSG_WithdrawPopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {

void OSG_WithdrawPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(closeButton->Clicked, OnCloseButtonClicked);
    ListenToClick(bankTransferButton->Clicked, OnBankTransferButtonClicked);
    ListenToClick(upiButton->Clicked, OnUPIButtonClicked);
    ListenToClick(tdsKnowMoreButton->Clicked, OnKnowMoreButtonClicked);
    // The limits are read once, at creation; a later change in the model does not reach an
    // existing popup.
    SetLimits();
}

void OSG_WithdrawPopupView::SetLimits()
{
    bankTransferText->SetText(ToCurrency(ToDouble(appModel->GetBankWithdrawLimit())));
    upiText->SetText(ToCurrency(ToDouble(appModel->GetUPIWithdrawLimit())));
    autoTransferLimitText->SetText(ToCurrency(ToDouble(appModel->GetMaxWithdrawalLimit())));
    // A count, not an amount, so it skips the currency format.
    maxWithdrawalsPerDayLimitText->SetPlainText(appModel->GetMaxWithdrawalsPerDayLimit());
}

} // namespace ostrel::account
