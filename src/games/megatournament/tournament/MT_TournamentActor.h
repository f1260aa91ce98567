#pragma once

#include "core/views/MVK_Actor.h"
#include "games/megatournament/MT_Constants.h"
#include "games/megatournament/MT_GameSignals.h"
#include "games/megatournament/leaderboard/MT_ITournamentLeaderboardModel.h"
#include "games/megatournament/tournament/MT_ITournamentModel.h"

namespace ostrel::megatournament {

/// A command or a mediator with what those of the tournaments need.
template <class Base>
class MT_TournamentActor : public Base {
protected:
    /// Runs the action whenever a request to this entry of MT_RequestEndpoints has been given up.
    void ListenToFailure(const QString& endpoint, std::function<void()> action)
    {
        this->Listen(gameSignals->TournamentRequestFailed, [endpoint, action](const QString& failed) {
            if (failed == endpoint)
                action();
        });
    }

    Inject<MT_GameSignals> gameSignals{this};
    Inject<MT_IGameModel> gameModel{this};
    Inject<MT_ITournamentModel> tournamentModel{this};
    Inject<MT_ITournamentLeaderboardModel> leaderboardModel{this};
};

} // namespace ostrel::megatournament
