/*
 * Declares the mediators of three profile forms. Each fills in the hooks of the shared form
 * mediator: a source name, the request to send and what to draw.
 */
#pragma once

#include "account/forms/OSG_ProfileFormMediator.h"
#include "account/profile/OSG_AddressPopupView.h"
#include "account/profile/OSG_AvatarSelectionPopupView.h"
#include "account/profile/OSG_EditProfilePopupView.h"

namespace ostrel::account {

class OSG_EditProfilePopupMediator : public OSG_ProfileFormMediator {
public:
    ViewOf<OSG_EditProfilePopupView> view{this};

protected:
    void OnRegister() override;
    // The first drawing goes through the same method as a later change of the profile, so both
    // show the same thing.
    void OnStart() override { OnProfileChanged(); }
    QString Source() const override { return "Profile"; }
    MVK_ProfileRequestVo BuildRequest() override { return view->GetRequest(); }
    void OnProfileChanged() override { view->SetProfile(); }
};

class OSG_AddressPopupMediator : public OSG_ProfileFormMediator {
public:
    ViewOf<OSG_AddressPopupView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override { OnProfileChanged(); }
    QString Source() const override { return "Address"; }
    MVK_ProfileRequestVo BuildRequest() override;
    void OnProfileChanged() override;
};

// Unlike the two above, it adds no redraw for a changed profile: the current avatar is marked
// once, at the start.
class OSG_AvatarSelectionPopupMediator : public OSG_ProfileFormMediator {
public:
    ViewOf<OSG_AvatarSelectionPopupView> view{this};

protected:
    void OnStart() override;
    QString Source() const override { return "Avatar"; }
    MVK_ProfileRequestVo BuildRequest() override;
};

} // namespace ostrel::account
