/*
 * Filters the changes of the profile for those that come from an identity check and hands the
 * verdict to the derived popup.
 */
#include "account/identity/OSG_IdentityMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_IdentityMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(appSignals->SetProfile, &OSG_IdentityMediator::OnSetProfile);
}

void OSG_IdentityMediator::OnVerified()
{
    ClosePanel();
}

void OSG_IdentityMediator::OpenStatusPopup()
{
    OpenPanel(MVK_DialogVo(MVK_PopupNames::KYC_STATUS_POPUP));
}

void OSG_IdentityMediator::OnSetProfile(const QString& source, bool isAnswered)
{
    if (source != "KYC")
        return;
    // An answer without the verified flag is a refusal; no answer at all means the request was
    // given up.
    if (isAnswered && appModel->Profile.isKycVerified)
        OnVerified();
    else
        OnNotVerified(isAnswered);
}

} // namespace ostrel::account
