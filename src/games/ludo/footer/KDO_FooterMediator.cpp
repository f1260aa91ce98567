/*
 * Turns the footer's clicks into a screen change or a popup.
 */
#include "games/ludo/footer/KDO_FooterMediator.h"

#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/tournament/model/KDO_ITournamentLeaderboardModel.h"

namespace ostrel::ludo {

void KDO_FooterMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->Home, [this] { OpenScreen(KDO_ScreenNames::LOBBY_SCREEN); });
    Listen(view->HelpDesk, [this] { OpenPopup(MVK_PopupNames::HELP_DESK_POPUP); });
    Listen(view->LeaderBoard, &KDO_FooterMediator::OnLeaderBoard);
}

void KDO_FooterMediator::OnLeaderBoard()
{
    const auto& tournament = gameplayModel->CurrentTournamentData;
    // The tournament's leaderboard needs both the view's flag and the tournament's data; if either
    // is lacking, the general one opens.
    if (!view->IsTournamentLeaderbaord || !tournament)
        return OpenPopup(MVK_PopupNames::LEADERBOARD_POPUP);
    // The model is set to this tournament and round before the popup opens, so that the popup does
    // not start on an earlier round.
    leaderboardModel->Initialise(tournament->tournamentId, tournament->roundInfo.roundNo);
    OpenPopup(KDO_PopupNames::TOURNAMENT_LEADERBOARD_POPUP);
}

} // namespace ostrel::ludo
