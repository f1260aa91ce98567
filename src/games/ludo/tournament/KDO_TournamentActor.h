#pragma once

#include "core/views/MVK_Actor.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/tournament/model/KDO_ITournamentLeaderboardModel.h"
#include "games/ludo/tournament/model/KDO_ITournamentModel.h"

namespace ostrel::ludo {

/// A command or a mediator with what those of the tournaments need.
template <class Base>
class KDO_TournamentActor : public Base {
protected:
    /// Runs the action whenever a request to this entry of KDO_RequestEndpoints has been given up.
    void ListenToFailure(const QString& endpoint, std::function<void()> action)
    {
        this->Listen(gameSignals->TournamentRequestFailed, [endpoint, action](const QString& failed) {
            if (failed == endpoint)
                action();
        });
    }

    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    Inject<KDO_ITournamentModel> tournamentModel{this};
    Inject<KDO_ITournamentLeaderboardModel> leaderboardModel{this};
};

} // namespace ostrel::ludo
