/*
 * Connects the conversion popup to the app's signals; the view judges the amount, and the mediator
 * only orders and navigates.
 */
#pragma once

#include "account/withdraw/OSG_ConvertToMainPopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_ConvertToMainPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_ConvertToMainPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnConvertButtonClick();
};

} // namespace ostrel::account
