/*
 * Runs the loading screen's animation as a routine and passes each new text to the view.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/loading/OSG_LoadingScreenView.h"

namespace ostrel::shell {

class OSG_LoadingScreenMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_LoadingScreenView> view{this};

protected:
    void OnRegister() override;

private:
    Routine DotsAnimation();
};

} // namespace ostrel::shell
