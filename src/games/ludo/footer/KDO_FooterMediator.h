/*
 * Declares the mediator that turns footer clicks into navigation. It needs the two models only for
 * the leaderboard button, whose popup depends on the current tournament.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/footer/KDO_FooterView.h"

namespace ostrel::ludo {

class KDO_IGameplayModel;
class KDO_ITournamentLeaderboardModel;

class KDO_FooterMediator : public MVK_EventMediator {
public:
    ViewOf<KDO_FooterView> view{this};

protected:
    void OnRegister() override;

private:
    void OnLeaderBoard();

    Inject<KDO_ITournamentLeaderboardModel> leaderboardModel{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
};

} // namespace ostrel::ludo
