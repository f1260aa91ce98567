/*
 * Declares the mediator that ties a confirmation dialog's signals to the closing of its panel.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/dialogs/OSG_ConfirmationPopupView.h"

namespace ostrel::shell {

class OSG_ConfirmationPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_ConfirmationPopupView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::shell
