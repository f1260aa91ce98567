/*
 * Declares the mediator that keeps the status popup open and shows either verdict, where the base
 * would close on success.
 */
#pragma once

#include "account/identity/OSG_IdentityMediator.h"
#include "account/identity/OSG_KYCStatusPopupView.h"

namespace ostrel::account {

class OSG_KYCStatusPopupMediator : public OSG_IdentityMediator {
public:
    ViewOf<OSG_KYCStatusPopupView> view{this};

protected:
    void OnRegister() override;
    void OnVerified() override;
    void OnNotVerified(bool isRefused) override;
};

} // namespace ostrel::account
