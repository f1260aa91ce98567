#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/events/TableEventGate.h"
#include "games/megatournament/game/MT_GameActor.h"
#include "games/megatournament/game/queue/MT_GameManager.h"

namespace ostrel::megatournament {

/// Where the game's events enter. Those of another table are dropped; "next", "rollDiceRes" and "movePawnRes" wait
/// in the queue for the animation before them, and "gameFinished" closes the game at once.
class MT_GameManagerMediator : public MT_GameActor<MVK_EventMediator> {
public:
    ViewOf<MT_GameManager> view{this};

    MT_GameManagerMediator();

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void AddKinds();
    void AddListener();
    void OnGameCompleted(const MT_GameCompletedResVo& result);
    void OnPawnReachedHome();
    void OnForceLogout();
    void OnBacklogged(const QString& events);

    games::TableEventGate gate;
};

} // namespace ostrel::megatournament
