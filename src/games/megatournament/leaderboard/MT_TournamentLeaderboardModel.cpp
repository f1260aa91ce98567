/*
 * Collects the pages of one tournament's leaderboard and announces each page taken. Initialise has
 * to run before the first page of another tournament, as it sets the id and drops the rows and the
 * total.
 */
#include "games/megatournament/leaderboard/MT_TournamentLeaderboardModel.h"

#include "core/logging/MVK_Debug.h"
#include "games/megatournament/MT_GameSignals.h"

namespace ostrel::megatournament {

std::optional<MT_TournamentLeaderboardVo> MT_TournamentLeaderboardModel::myPlayerLeaderboardData() const
{
    return myRows.isEmpty() ? std::nullopt : std::optional(myRows.first());
}

QList<MT_TournamentLeaderboardVo> MT_TournamentLeaderboardModel::GetLeaderboard(int skipCount) const
{
    // With 5 rows, a skip of 2 gives the last 3, while a skip of 5 gives all 5 and not an empty
    // list.
    if (skipCount <= 0 || skipCount >= rows.size())
        return rows;
    return rows.mid(skipCount);
}

void MT_TournamentLeaderboardModel::AddToLeaderboard(const MT_TournamentLeaderboardResponseVo& response)
{
    // Checked before anything is stored, so a refused page changes no field and dispatches
    // nothing.
    if (!response.meta) {
        MVK_Debug::LogError("<MT_TournamentLeaderboardModel/AddToLeaderboard> A page without meta is not taken.");
        return;
    }
    myRows = response.myPlayer;
    state = response.status;
    winnings = response.totalWinnings;
    if (response.meta->skip <= 0)
        rows = response.items;
    else
        rows += response.items;
    totalCount = response.meta->totalCount;
    // Dispatched last, because the handlers read the rows and the total back from this model.
    gameSignals->SetTournamentLeaderboard.Dispatch();
}

void MT_TournamentLeaderboardModel::ResetLeaderbaordRound()
{
    rows.clear();
    totalCount = 0;
}

void MT_TournamentLeaderboardModel::Initialise(const QString& tournamentId)
{
    id = tournamentId;
    state.clear();
    ResetLeaderbaordRound();
}

} // namespace ostrel::megatournament
