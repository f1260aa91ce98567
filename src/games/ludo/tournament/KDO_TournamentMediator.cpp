/*
 * Holds what the tournament mediators share: fetching the tournament they are about, leaving when
 * it is called off, and opening the prize table or leaderboard. The two getters return an empty
 * optional when there is nothing to show and schedule the way out themselves, so a caller only has
 * to stop its own set-up.
 */
#include "games/ludo/tournament/KDO_TournamentMediator.h"

#include "core/socket/ReadEvent.h"
#include "games/ludo/tournament/details/KDO_TournamentWinners.h"

namespace ostrel::ludo {

std::optional<KDO_TournamentDataVo> KDO_TournamentMediator::PlayedTournament()
{
    if (!gameplayModel->CurrentTournamentData) {
        LogError("OnRegister", "No tournament is being played.");
        Schedule(0, [this] { OpenScreen(KDO_ScreenNames::LOBBY_SCREEN); });
    }
    return gameplayModel->CurrentTournamentData;
}

std::optional<TournamentItem> KDO_TournamentMediator::SelectedTournament()
{
    if (!tournamentModel->selectedTournament) {
        LogError("OnRegister", "No tournament is selected.");
        Schedule(0, [this] { ClosePanel(); });
    }
    return tournamentModel->selectedTournament;
}

void KDO_TournamentMediator::LeaveWhenTerminated(const QString& tournamentId)
{
    // Terminations of other tournaments arrive on the same signal, hence the comparison of ids; an
    // unreadable event is ignored.
    Listen(gameSignals->OnTournamentForceTerminated, [this, tournamentId](const MVK_SocketVo& event) {
        const auto ended = ReadEvent<KDO_TournamentTerminatedResVo>(event);
        if (ended && ended->tournamentId == tournamentId)
            OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
    });
}

void KDO_TournamentMediator::OpenPrizeTable(const QString& tournamentName, const QList<WinningPrize>& prizes)
{
    OpenPanel(KDO_TournamentWinnersPopupVo(KDO_PopupNames::TOURNAMENT_WINNINGS_POPUP, tournamentName, prizes));
}

void KDO_TournamentMediator::OpenLeaderboard(const QString& tournamentId, int rounds)
{
    // The popup is opened without arguments, so the model must be told the tournament and rounds
    // first.
    leaderboardModel->Initialise(tournamentId, rounds);
    OpenPopup(KDO_PopupNames::TOURNAMENT_LEADERBOARD_POPUP);
}

} // namespace ostrel::ludo
