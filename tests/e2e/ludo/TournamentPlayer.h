#pragma once

#include "e2e/ludo/LudoPlayer.h"
#include "games/ludo/tournament/list/KDO_TournamentCardView.h"

namespace ostrel::test {

/// A test among Ludo's tournaments. The sandbox's own are listed in sandbox/games/ludo/tournament/programme.js.
class TournamentPlayer : public LudoPlayer {
protected:
    static inline const QString Lobby = ludo::KDO_ScreenNames::LOBBY_SCREEN;
    static inline const QString Details = ludo::KDO_PopupNames::TOURNAMENT_DETAILS_POPUP;
    static inline const QString Leaderboard = ludo::KDO_PopupNames::TOURNAMENT_LEADERBOARD_POPUP;
    static inline const QString PrizeTable = ludo::KDO_PopupNames::TOURNAMENT_WINNINGS_POPUP;
    static inline const QString Dialog = "ConfirmationPopup";
    static inline const QString Upcoming = "KDO_TournamentLobby_001";
    static inline const QString Joined = "KDO_TournamentLobby_002";
    static inline const QString Finished = "KDO_TournamentLobby_003";

    /// Adds "Test Cup", the first of the list unless `plan` says otherwise.
    void AddCup(const Json& plan = Json::Object()) { cupId = sandbox.Control("ludoTournament", plan)["id"].AsText(); }
    QString CupPath(const QString& rest) const { return "/ludo/tournament/" + cupId + "/" + rest; }

    void OpenTournaments()
    {
        OpenLobby();
        Press("modeTabs/KDO_Lobby_004");
        WaitFor("KDO_TournamentCardView");
    }
    void OpenCard(const QString& name, const QString& popup = Details)
    {
        WaitFor(name);
        const SceneObject* summary = SceneObject::Enclosing(&Find(name));
        Press(qobject_cast<ludo::KDO_TournamentCardView*>(summary->parentItem())->viewButton);
        WaitForPanel(popup);
    }
    /// The open panels, without the two that are always there.
    QStringList OwnPanels()
    {
        QStringList panels = Panels();
        panels.removeAll("NotificationPopup");
        panels.removeAll("BlockerScreen");
        return panels;
    }
    /// Presses a button of the dialog once it has opened.
    void Answer(const QString& button)
    {
        WaitForPanel(Dialog);
        Press(Dialog + "/" + button);
    }

    QString cupId;
};

} // namespace ostrel::test
