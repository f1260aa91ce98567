#pragma once

#include "core/socket/MVK_SocketVo.h"
#include "core/views/MVK_EventMediator.h"
#include "shell/session/OSG_NotificationPopupView.h"

namespace ostrel::shell {

class OSG_NotificationPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_NotificationPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void OnNotificationRecieved(const MVK_SocketVo& socketVo);
    void LocalizeTexts();
    void OnDeeplinkButtonClickEvent();

    /// That of the last invitation. It names the game and the mode, and ends in "=" and the entry amount.
    QString deeplink;
};

} // namespace ostrel::shell
