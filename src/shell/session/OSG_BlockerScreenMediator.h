#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/session/OSG_BlockerScreenView.h"

namespace ostrel::shell {

/// Only follows the connections; they come back by themselves.
class OSG_BlockerScreenMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_BlockerScreenView> view{this};

protected:
    void OnRegister() override;

private:
    void OnSocketConnected();
    void OnSocketDisconnected();
    void ShowBlocker();
    void HideBlocker();
    Routine AnimateMessage(QString text);

    RoutineHandle messageAnimationCoroutine;
};

} // namespace ostrel::shell
