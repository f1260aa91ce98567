#pragma once

#include "driver/EndToEnd.h"
#include "games/megatournament/MT_Constants.h"

namespace ostrel::test {

/// A test of the mega tournament. The sandbox's tournaments and control actions are listed in
/// sandbox/games/megatournament/README.md.
class MegaPlayer : public EndToEnd {
protected:
    static inline const QString Lobby = megatournament::MT_PanelConstants::MT_ScreenNames::LobbyScreen;
    static inline const QString Dialog = "ConfirmationPopup";
    static inline const QString List = "/ludo/mega-tournament";

    void OpenLobby()
    {
        if (!IsRunning())
            StartSignedIn();
        Press("ZizeDureVuzavorive/gameButton");
        WaitForPanel(Lobby);
        WaitFor("MT_TournamentCardView");
    }
};

} // namespace ostrel::test
