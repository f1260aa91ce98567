/*
 * Holds leaderboard rows by round and merges the pages as they arrive. `Initialise` must come
 * first, because until then the number of rounds is 0 and `AddToLeaderboard` drops every page.
 */
#include "games/ludo/tournament/model/KDO_TournamentLeaderboardModel.h"

#include "games/ludo/match/KDO_GameSignals.h"

namespace ostrel::ludo {

void KDO_TournamentLeaderboardModel::Initialise(const QString& tournamentId, int totalRounds)
{
    id = tournamentId;
    // A total of 40 becomes 32 and a negative one becomes 0.
    rounds = std::clamp(totalRounds, 0, MostRounds);
    ResetLeaderbaordRound();
}

void KDO_TournamentLeaderboardModel::AddToLeaderboard(int round, const KDO_TournamentLeaderboardResponseVo& leaderboard)
{
    if (round < 1 || round > rounds)
        return;
    // Count and own row come from the newest page: 50 rows held plus a page with skip 50 give up
    // to 100 rows.
    KDO_TournamentLeaderboardResponseVo merged = leaderboard;
    if (leaderboard.meta.skip > 0)
        merged.items = GetLeaderboard(round) + leaderboard.items;
    Leaderboard[round] = merged;
    // Sent after storing, so listeners already read the merged rows.
    gameSignals->SetTournamentLeaderboard.Dispatch(round);
}

QList<KDO_TournamentLeaderboardVo> KDO_TournamentLeaderboardModel::GetLeaderboard(int round) const
{
    return Leaderboard.value(round).items;
}

std::optional<int> KDO_TournamentLeaderboardModel::TotalRecordCount(int round) const
{
    return Leaderboard.contains(round) ? std::optional(Leaderboard[round].meta.totalCount) : std::nullopt;
}

std::optional<KDO_TournamentLeaderboardVo> KDO_TournamentLeaderboardModel::myPlayerLeaderboardData(int round) const
{
    return Leaderboard.value(round).myPlayer;
}

} // namespace ostrel::ludo
