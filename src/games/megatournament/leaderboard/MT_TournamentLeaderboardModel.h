/*
 * Keeps the leaderboard's state in plain fields behind the interface. The setters here replace a
 * single field and dispatch nothing; only AddToLeaderboard updates rows, own rows, status,
 * winnings and total together and tells the listeners.
 */
#pragma once

#include "games/megatournament/leaderboard/MT_ITournamentLeaderboardModel.h"
#include "platform/injection/Inject.h"

namespace ostrel::megatournament {

class MT_GameSignals;

class MT_TournamentLeaderboardModel : public MT_ITournamentLeaderboardModel, public Service {
public:
    QList<MT_TournamentLeaderboardVo> leaderboardData() const override { return rows; }
    // Leaves totalCount alone, so after this call the total still describes the last page taken.
    void SetLeaderboardData(const QList<MT_TournamentLeaderboardVo>& data) override { rows = data; }
    QList<MT_TournamentLeaderboardVo> myEntriesData() const override { return myRows; }
    void SetMyEntriesData(const QList<MT_TournamentLeaderboardVo>& data) override { myRows = data; }
    // An exact match, case included. After Initialise the status is empty, so the tournament
    // counts as not active until a page or SetStatus says otherwise.
    bool isTournamentActive() const override { return state == "live"; }
    QString status() const override { return state; }
    void SetStatus(const QString& value) override { state = value; }
    QString totalWinnings() const override { return winnings; }
    void SetTotalWinnings(const QString& amount) override { winnings = amount; }
    int TotalRecordCount() const override { return totalCount; }
    QString tournamentId() const override { return id; }
    std::optional<MT_TournamentLeaderboardVo> myPlayerLeaderboardData() const override;
    QList<MT_TournamentLeaderboardVo> GetLeaderboard(int skipCount) const override;
    void AddToLeaderboard(const MT_TournamentLeaderboardResponseVo& response) override;
    void ResetLeaderbaordRound() override;
    void Initialise(const QString& tournamentId) override;

private:
    Inject<MT_GameSignals> gameSignals{this};
    QList<MT_TournamentLeaderboardVo> rows;
    QList<MT_TournamentLeaderboardVo> myRows;
    QString id;
    QString state;
    QString winnings;
    // The total given with the last page, which can be larger than the number of rows held.
    int totalCount = 0;
};

} // namespace ostrel::megatournament
