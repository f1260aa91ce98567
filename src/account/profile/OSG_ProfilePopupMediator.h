/*
 * Declares the mediator that connects the profile popup to the app's services and other popups.
 */
#pragma once

#include "account/profile/OSG_ProfilePopupView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel::account {

class OSG_ProfilePopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_ProfilePopupView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;

private:
    void ListenForPopups();
    void ListenForPages();
    void ListenForSettings();
    void OnKycClick();
    // The dialog takes over the action and runs it only from its yes button.
    void Confirm(const QString& heading, const QString& message, std::function<void()> action);
    void OnDeeplinking(const QString& segment);
};

} // namespace ostrel::account
