/*
 * Connects the gameplay screen's view to the game signals, the gameplay model, the preferences and
 * a connection of its own. The private handlers cover the settings, the dark mode, leaving the
 * table and the bug report. A report's text leaves through DispatchReportRequest.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/hud/KDO_GameplayScreenView.h"
#include "games/ludo/match/protocol/KDO_Connection.h"

namespace ostrel {
class PreferenceFile;
}

namespace ostrel::ludo {

class KDO_GameSignals;
class KDO_IGameplayModel;

class KDO_GameplayScreenMediator : public MVK_EventMediator {
public:
    ViewOf<KDO_GameplayScreenView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnRemove() override;

private:
    void ShowTable();
    void ShowSettings();
    void OnModeClicked(bool isDarkMode);
    void OnBackClicked();
    void OnExitYesButtonClick();
    void OnReportClicked();
    void DispatchReportRequest(const QString& text);

    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    Inject<PreferenceFile> preferences{this};
    KDO_Connection connection{this};
    /// The first turn has been announced; before it there is no match to leave.
    bool isGameStarted = false;
    // Held weakly, so this member does not keep the popup alive and has to be checked before use.
    Weak<MVK_PanelView> leaveTableConfirmationPopupObject;
};

} // namespace ostrel::ludo
