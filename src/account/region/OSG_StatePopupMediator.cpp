/*
 * Saves the chosen state as part of the player's address and then adopts it as the location.
 */
#include "account/region/OSG_StatePopupMediator.h"

#include "core/model/MVK_IAppModel.h"

namespace ostrel::account {

void OSG_StatePopupMediator::OnRegister()
{
    OSG_ProfileFormMediator::OnRegister();
    Listen(view->OnTermsAndConditionsClickEvent,
           [this] { OpenWebview(appModel->AppConfig.support.TermsAndConditions(), "Profile_015"); });
}

MVK_ProfileRequestVo OSG_StatePopupMediator::BuildRequest()
{
    MVK_ProfileRequestVo request;
    // Starts from the whole stored address, so that the request changes the state and keeps the
    // other parts.
    request.address = appModel->Profile.address;
    request.address->state = view->CurrentState;
    return request;
}

void OSG_StatePopupMediator::OnSaved()
{
    appModel->GeolocationState = appModel->Profile.address.state;
}

} // namespace ostrel::account
