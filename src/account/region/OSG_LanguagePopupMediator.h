/*
 * Declares the mediator that answers the language popup's one signal by saving, requesting the
 * configuration and closing.
 */
#pragma once

#include "account/region/OSG_LanguagePopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_LanguagePopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_LanguagePopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnCloseButtonClicked();
};

} // namespace ostrel::account
