/*
 * Shows the payment buttons that the build and the app's configuration allow, and reports a click
 * on either through one signal.
 */
#include "account/deposit/OSG_PaymentButtons.h"

#include "core/build/MVK_Constants.h"
#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {

void OSG_PaymentButtons::OnCreate()
{
    MVK_EventView::OnCreate();
    const MVK_Payments& payments = appModel->AppConfig.payments;
    // UPI needs both a build that is not global and its payment mode switched on; the other button
    // depends on the configuration alone.
    upiButton->setVisible(!MVK_Constants::IS_GLOBALLY_AVAILABLE && payments.IsUpiPaymentModeEnabled());
    netBankingButton->setVisible(payments.IsOtherPaymentModesEnabled());
    ListenToClick(upiButton->Clicked, [this] { OnPaymentButtonClicked.Dispatch(true); });
    ListenToClick(netBankingButton->Clicked, [this] { OnPaymentButtonClicked.Dispatch(false); });
}

void OSG_PaymentButtons::SetInteractable(bool isInteractable)
{
    upiButton->SetInteractable(isInteractable);
    netBankingButton->SetInteractable(isInteractable);
}

} // namespace ostrel::account
