/*
 * Declares the mediator of the state form, which adds to the shared form a terms link, its request
 * and a step after saving.
 */
#pragma once

#include "account/forms/OSG_ProfileFormMediator.h"
#include "account/region/OSG_StatePopupView.h"

namespace ostrel::account {

class OSG_StatePopupMediator : public OSG_ProfileFormMediator {
public:
    ViewOf<OSG_StatePopupView> view{this};

protected:
    void OnRegister() override;
    QString Source() const override { return "State"; }
    MVK_ProfileRequestVo BuildRequest() override;
    void OnSaved() override;
};

} // namespace ostrel::account
