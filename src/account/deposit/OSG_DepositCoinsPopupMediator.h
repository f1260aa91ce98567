/*
 * Declares the coin popup's mediator, which extends the base's registration and its requests and
 * calls the base in both.
 */
#pragma once

#include "account/deposit/OSG_DepositCoinsPopupView.h"
#include "account/deposit/OSG_DepositFormMediator.h"

namespace ostrel::account {

class OSG_DepositCoinsPopupMediator : public OSG_DepositFormMediator {
public:
    ViewOf<OSG_DepositCoinsPopupView> view{this};

protected:
    void OnRegister() override;
    void RequestData() override;
};

} // namespace ostrel::account
