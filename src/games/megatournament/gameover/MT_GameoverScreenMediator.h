/*
 * Ties the game-over view to the gameplay model: it holds both, overrides the register and remove
 * hooks, and keeps its handlers private, the one for tournament data taking a flag for whether it
 * was received.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/megatournament/gameover/MT_GameoverScreenView.h"
#include "games/megatournament/tournament/MT_TournamentActor.h"

namespace ostrel::megatournament {

class MT_IGameplayModel;

class MT_GameoverScreenMediator : public MT_TournamentActor<MVK_EventMediator> {
public:
    ViewOf<MT_GameoverScreenView> view{this};

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnInitialise();
    void OnPlayAgain();
    void OnTournamentDataReceived(bool received);

    Inject<MT_IGameplayModel> gameplayModel{this};
};

} // namespace ostrel::megatournament
