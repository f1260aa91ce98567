#pragma once

#include "games/common/tournament/LeaderboardPaging.h"
#include "games/ludo/tournament/KDO_TournamentMediator.h"
#include "games/ludo/tournament/leaderboard/KDO_TournamentLeaderboardPopupView.h"

namespace ostrel::ludo {

class KDO_TournamentLeaderboardPopupMediator : public KDO_TournamentMediator, public ListDelegate {
public:
    ViewOf<KDO_TournamentLeaderboardPopupView> view{this};

    int GetNumberOfCells() override { return int(leaderboardModel->GetLeaderboard(selectedRound).size()); }
    double GetCellViewSize(int dataIndex) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;
    void OnStart() override;

private:
    void SelectRound(int round);
    void RequestRound();
    void OnPageArrived(int round);
    void OnRequestFailed();
    void ShowRound();
    void ScrollerScrolled();

    /// 0 while there is none.
    int selectedRound = 0;
    bool isSwitchingRound = false;
    QMap<int, games::LeaderboardPaging> pagingOfRound;
};

} // namespace ostrel::ludo
