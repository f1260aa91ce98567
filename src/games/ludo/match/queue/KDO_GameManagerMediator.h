#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/events/TableEventGate.h"
#include "games/ludo/match/KDO_MatchActor.h"
#include "games/ludo/match/queue/KDO_GameManager.h"

namespace ostrel::ludo {

/// Where the table's events enter the match. It drops those of other tables, and turns the rest into signals: at once,
/// or through the queue when they must wait for an animation.
class KDO_GameManagerMediator : public KDO_MatchActor<MVK_EventMediator> {
public:
    ViewOf<KDO_GameManager> view{this};

    KDO_GameManagerMediator();

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnRemove() override;

private:
    void AddListener();
    /// The server refuses the table's last event when it does not seat the player there, as for a table id that came
    /// spoilt; nothing else would ever come for that table, and its screen would have no way out.
    void OnException(const MVK_SocketVo& event);
    Routine WaitForPlayers();

    /// Another table's event asks for the current one, except a "roundFinished", which is only dropped.
    void AddKinds();
    void OnNext(const KDO_NextResVo& next);
    void OnGameCompleted(const KDO_GameCompletedResVo& result);
    void StopTurnSounds();
    void OnBacklogged(const QString& events);

    games::TableEventGate gate;
    RoutineHandle countdown;
    bool gameStarted = false;
};

} // namespace ostrel::ludo
