/*
 * Declares the mediator of the low balance popup; closing is inherited, and only adding money has
 * a handler here.
 */
#pragma once

#include "account/wallet/OSG_LowBalancePopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_LowBalancePopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_LowBalancePopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnAddButtonClicked();
};

} // namespace ostrel::account
