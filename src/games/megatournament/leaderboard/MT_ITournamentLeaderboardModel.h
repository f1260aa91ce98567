#pragma once

#include "games/megatournament/leaderboard/MT_LeaderboardRecords.h"

namespace ostrel::megatournament {

/// The rows of one tournament's leaderboard that have been fetched so far, and the player's own.
class MT_ITournamentLeaderboardModel {
public:
    virtual ~MT_ITournamentLeaderboardModel() = default;

    virtual QList<MT_TournamentLeaderboardVo> leaderboardData() const = 0;
    virtual void SetLeaderboardData(const QList<MT_TournamentLeaderboardVo>& rows) = 0;
    virtual QList<MT_TournamentLeaderboardVo> myEntriesData() const = 0;
    virtual void SetMyEntriesData(const QList<MT_TournamentLeaderboardVo>& rows) = 0;
    virtual bool isTournamentActive() const = 0;
    virtual QString status() const = 0;
    virtual void SetStatus(const QString& status) = 0;
    virtual QString totalWinnings() const = 0;
    virtual void SetTotalWinnings(const QString& amount) = 0;
    virtual int TotalRecordCount() const = 0;
    virtual QString tournamentId() const = 0;
    virtual std::optional<MT_TournamentLeaderboardVo> myPlayerLeaderboardData() const = 0;
    /// The rows from `skipCount` on; all of them for 0, or for a count beyond them.
    virtual QList<MT_TournamentLeaderboardVo> GetLeaderboard(int skipCount) const = 0;
    /// A first page replaces the rows, a later one is appended. Dispatches `SetTournamentLeaderboard`.
    virtual void AddToLeaderboard(const MT_TournamentLeaderboardResponseVo& response) = 0;
    /// Empties the rows; the player's own, the status and the winnings stay.
    virtual void ResetLeaderbaordRound() = 0;
    /// Starts over for this tournament. Call it before a leaderboard opens.
    virtual void Initialise(const QString& tournamentId) = 0;
};

} // namespace ostrel::megatournament
