/*
 * Shows the verdict of an identity check in the status popup.
 */
#include "account/identity/OSG_KYCStatusPopupMediator.h"

#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {

void OSG_KYCStatusPopupMediator::OnRegister()
{
    OSG_IdentityMediator::OnRegister();
    Listen(view->card->OnCloseClickAction, &OSG_KYCStatusPopupMediator::ClosePanel);
}

// Replaces the base version, which would close the popup before the player could read the outcome.
void OSG_KYCStatusPopupMediator::OnVerified()
{
    view->SetStatus(true, {});
}

void OSG_KYCStatusPopupMediator::OnNotVerified(bool)
{
    view->SetStatus(false, appModel->Profile.kycMessage);
}

} // namespace ostrel::account
