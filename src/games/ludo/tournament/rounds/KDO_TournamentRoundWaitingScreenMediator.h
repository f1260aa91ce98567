#pragma once

#include "games/ludo/tournament/KDO_TournamentMediator.h"
#include "games/ludo/tournament/rounds/KDO_TournamentRoundWaitingScreenView.h"

namespace ostrel::ludo {

/// Preloads the match during the countdown, and lets it open at zero.
class KDO_TournamentRoundWaitingScreenMediator : public KDO_TournamentMediator {
public:
    ViewOf<KDO_TournamentRoundWaitingScreenView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnRemove() override;

private:
    void RevealOpponents(qsizetype myIndex, double secondsLeft);
    Routine CountDown(QString startAt);
    void OpenRound();

    QList<KDO_BoardPlayerVo> players;
};

} // namespace ostrel::ludo
