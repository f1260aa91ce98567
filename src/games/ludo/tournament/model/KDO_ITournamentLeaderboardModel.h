#pragma once

#include "games/ludo/tournament/model/KDO_TournamentRecords.h"

namespace ostrel::ludo {

/// The rows of one tournament's leaderboard that have been fetched so far, by round. A round that it does not hold has
/// no rows.
class KDO_ITournamentLeaderboardModel {
public:
    virtual ~KDO_ITournamentLeaderboardModel() = default;

    /// Starts over with the rounds from 1 to `totalRounds`. Call it before opening the leaderboard.
    virtual void Initialise(const QString& tournamentId, int totalRounds) = 0;
    /// Empties every round.
    virtual void ResetLeaderbaordRound() = 0;
    /// A first page replaces the round's rows, a later one is appended. Dispatches `SetTournamentLeaderboard`.
    virtual void AddToLeaderboard(int round, const KDO_TournamentLeaderboardResponseVo& leaderboard) = 0;

    virtual QString tournamentId() const = 0;
    virtual int TotalRounds() const = 0;
    virtual QList<KDO_TournamentLeaderboardVo> GetLeaderboard(int round) const = 0;
    /// How many rows the server has; none until a page of the round has arrived.
    virtual std::optional<int> TotalRecordCount(int round) const = 0;
    virtual std::optional<KDO_TournamentLeaderboardVo> myPlayerLeaderboardData(int round) const = 0;
};

} // namespace ostrel::ludo
