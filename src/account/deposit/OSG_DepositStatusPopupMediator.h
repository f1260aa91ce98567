/*
 * Declares the status popup's mediator, whose registration and removal mark the start and end of
 * the paying state.
 */
#pragma once

#include "account/deposit/OSG_DepositStatusPopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_DepositStatusPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_DepositStatusPopupView> view{this};

protected:
    void OnRegister() override;
    void OnRemove() override;
};

} // namespace ostrel::account
