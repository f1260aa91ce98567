/*
 * Connects the profile forms to the popups they lead to and to the model. Each request built here
 * fills in just the one field its form edits, and what is drawn is read from the stored profile.
 */
#include "account/profile/ProfileFormMediators.h"

#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"

namespace ostrel::account {

void OSG_EditProfilePopupMediator::OnRegister()
{
    OSG_ProfileFormMediator::OnRegister();
    Listen(view->EditAvatarClickAction, [this] { OpenPopup(MVK_PopupNames::AVATAR_SELECTION_POPUP); });
    Listen(view->StateClickAction, [this] { OpenPopup(MVK_PopupNames::STATE_POPUP); });
    // The link sends the button's own signal, so a link and a press take the same path. The match
    // ignores case and may be part of a longer segment.
    Listen(appSignals->GetDeeplinking, [this](const QString& segment) {
        if (segment.contains("SelectAvatar", Qt::CaseInsensitive))
            view->EditAvatarClickAction.Dispatch();
    });
}

void OSG_AddressPopupMediator::OnRegister()
{
    OSG_ProfileFormMediator::OnRegister();
    Listen(view->StateClickAction, [this] { OpenPopup(MVK_PopupNames::STATE_POPUP); });
}

MVK_ProfileRequestVo OSG_AddressPopupMediator::BuildRequest()
{
    MVK_ProfileRequestVo request;
    // Only the address is set; the other fields stay as a new request has them.
    request.address = view->GetAddress();
    return request;
}

void OSG_AddressPopupMediator::OnProfileChanged()
{
    view->SetAddress(appModel->Profile.address);
}

void OSG_AvatarSelectionPopupMediator::OnStart()
{
    view->SetCurrentAvatar(appModel->Profile.Avatar());
}

MVK_ProfileRequestVo OSG_AvatarSelectionPopupMediator::BuildRequest()
{
    MVK_ProfileRequestVo request;
    request.avatar = view->SelectedAvatarIndex();
    return request;
}

} // namespace ostrel::account
