/*
 * Closes the banner popup when its view raises OnCloseButtonClicked, which a click on the picture
 * does as well.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/banner/OSG_BannerPopupView.h"

namespace ostrel::shell {

class OSG_BannerPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_BannerPopupView> view{this};

protected:
    void OnRegister() override
    {
        MVK_EventMediator::OnRegister();
        Listen(view->OnCloseButtonClicked, &OSG_BannerPopupMediator::ClosePanel);
    }
};

} // namespace ostrel::shell
