#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/megatournament/game/MT_GameActor.h"
#include "games/megatournament/hud/MT_GameplayScreenView.h"

namespace ostrel {
class PreferenceFile;
}

namespace ostrel::megatournament {

/// While it is up, the application counts as playing; leaving asks first, and only once the game has begun.
class MT_GameplayScreenMediator : public MT_GameActor<MVK_EventMediator> {
public:
    ViewOf<MT_GameplayScreenView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnRemove() override;

private:
    void OnModeClicked(bool isDarkMode);
    void OnBackClicked();
    void OnExitYesButtonClick();
    void OnMegaBonusReceived(const MVK_SocketVo& event);

    Inject<PreferenceFile> preferences{this};
    /// Until the first "next" there is no game to leave.
    bool isGameStarted = false;
    Weak<MVK_PanelView> leaveTableConfirmationPopupObject;
};

} // namespace ostrel::megatournament
