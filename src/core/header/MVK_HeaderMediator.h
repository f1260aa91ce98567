/*
 * Connects one header view to the application: the handlers declared here are bound in
 * `OnRegister` and serve both clicks and deep links.
 */
#pragma once

#include "core/header/MVK_HeaderView.h"
#include "core/views/MVK_EventMediator.h"

namespace ostrel {

class MVK_HeaderMediator : public MVK_EventMediator {
public:
    ViewOf<MVK_HeaderView> view{this};

protected:
    void OnRegister() override;

private:
    void OnWalletClicked();
    void OnLearningsClicked();
    void OnUpdateClicked();
    void OnBackClicked();
    void OnDeeplinking(const QString& location);
};

} // namespace ostrel
