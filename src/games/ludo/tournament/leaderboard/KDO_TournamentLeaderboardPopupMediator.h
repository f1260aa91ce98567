#pragma once

#include "core/panels/MVK_PagedListMediator.h"
#include "games/ludo/tournament/KDO_TournamentActor.h"
#include "games/ludo/tournament/leaderboard/KDO_TournamentLeaderboardPopupView.h"

namespace ostrel::ludo {

/// Its lists are the rounds, each fetched when first shown. The pages are kept in the leaderboard model, so one that
/// comes while nothing waits for it is shown too.
class KDO_TournamentLeaderboardPopupMediator : public KDO_TournamentActor<MVK_PagedListMediator> {
public:
    ViewOf<KDO_TournamentLeaderboardPopupView> view{this};

    int GetNumberOfCells() override { return int(leaderboardModel->GetLeaderboard(ShownList()).size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    void OnStart() override;

    int ListCount() const override { return leaderboardModel->TotalRounds(); }
    bool LoadsEveryListAtOnce() const override { return false; }
    bool IsLoaded(int round) const override;
    bool HasFirstPage(int round) const override { return leaderboardModel->TotalRecordCount(round).has_value(); }
    /// A round that looks complete is asked for once more, since it may have grown.
    bool HasNextPage(int round) override;
    void RequestPage(int round) override;
    void DrawSurroundings() override;

private:
    void SelectRound(int round);
    void OnPageArrived(int round);

    bool isSwitchingRound = false;
    /// Those that looked complete when they were last asked for.
    QSet<int> completeRounds;
};

} // namespace ostrel::ludo
