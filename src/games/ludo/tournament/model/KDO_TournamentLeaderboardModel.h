#pragma once

#include "games/ludo/tournament/model/KDO_ITournamentLeaderboardModel.h"
#include "platform/injection/Inject.h"

namespace ostrel::ludo {

class KDO_GameSignals;

class KDO_TournamentLeaderboardModel : public KDO_ITournamentLeaderboardModel, public Service {
public:
    /// No knockout has more; it keeps a wild number from the server from filling the screen with tabs.
    static constexpr int MostRounds = 32;

    void Initialise(const QString& tournamentId, int totalRounds) override;
    void ResetLeaderbaordRound() override { Leaderboard.clear(); }
    void AddToLeaderboard(int round, const KDO_TournamentLeaderboardResponseVo& leaderboard) override;

    QString tournamentId() const override { return id; }
    int TotalRounds() const override { return rounds; }
    QList<KDO_TournamentLeaderboardVo> GetLeaderboard(int round) const override;
    std::optional<int> TotalRecordCount(int round) const override;
    std::optional<KDO_TournamentLeaderboardVo> myPlayerLeaderboardData(int round) const override;

private:
    Inject<KDO_GameSignals> gameSignals{this};
    /// A round's last page, with the rows of all its pages.
    QMap<int, KDO_TournamentLeaderboardResponseVo> Leaderboard;
    QString id;
    int rounds = 0;
};

} // namespace ostrel::ludo
