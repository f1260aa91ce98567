/*
 * Shows the outcome of a payout and may ask for a review when the popup closes. The base class
 * handles the answer and the closing; its subclasses choose which signals bring them about.
 */
#include "account/withdraw/OSG_PayoutStatusMediator.h"

#include "core/requests/MVK_PanelConstants.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_PayoutStatusMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->card->OnCloseClickAction, &OSG_PayoutStatusMediator::Close);
    Listen(view->OnRateUsClickAction,
           [this] { appSignals->AskForReview.Dispatch(true, MVK_PopupNames::CONFIRMATION_POPUP); });
}

void OSG_PayoutStatusMediator::SetStatus(const MVK_BackendResponseVo& response)
{
    // An answer without readable data is shown as a default PayoutOutcome, so the view is updated
    // in any case.
    const PayoutOutcome answer = response.GetData<PayoutOutcome>().value_or(PayoutOutcome());
    isSuccessful = answer.status == "success";
    view->SetStatus(answer);
}

void OSG_PayoutStatusMediator::Close()
{
    ClosePanel();
    // Closing asks for a review only after a success; the rate button asks whatever the outcome,
    // and passes true instead of false.
    if (isSuccessful)
        appSignals->AskForReview.Dispatch(false, MVK_PopupNames::CONFIRMATION_POPUP);
}

void OSG_WithdrawStatusPopupMediator::OnRegister()
{
    OSG_PayoutStatusMediator::OnRegister();
    Listen(appSignals->SetWithdrawStatus, &OSG_WithdrawStatusPopupMediator::SetStatus);
    // Removal by signal takes the same path as the close button, including the review request
    // after a success.
    Listen(appSignals->RemoveWithdrawStatus, &OSG_WithdrawStatusPopupMediator::Close);
}

void OSG_ConvertToMainStatusPopupMediator::OnRegister()
{
    OSG_PayoutStatusMediator::OnRegister();
    Listen(appSignals->SetConvertToMainStatus, &OSG_ConvertToMainStatusPopupMediator::SetStatus);
}

} // namespace ostrel::account
