#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/events/EventQueue.h"
#include "games/ludo/match/KDO_MatchActor.h"
#include "games/ludo/match/queue/KDO_GameManager.h"

namespace ostrel::ludo {

/// Where the table's events enter the match. It drops those of other tables, and turns the rest into signals: at once,
/// or through the queue when they must wait for an animation.
class KDO_GameManagerMediator : public KDO_MatchActor<MVK_EventMediator> {
public:
    ViewOf<KDO_GameManager> view{this};

    /// The names of the events that it listens to.
    static QStringList TableEvents();

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnRemove() override;

private:
    using Handler = void (KDO_GameManagerMediator::*)(const MVK_SocketVo&);
    static const QMap<QString, Handler>& Handlers();

    void AddListener();
    void OnMissedEvent(const QString& name, const MVK_SocketVo& event);
    /// The server refuses the table's last event when it does not seat the player there, as for a table id that came
    /// spoilt; nothing else would ever come for that table, and its screen would have no way out.
    void OnException(const MVK_SocketVo& event);
    Routine WaitForPlayers();

    void OnNext(const MVK_SocketVo& event);
    void OnRollDice(const MVK_SocketVo& event);
    void OnMovePawn(const MVK_SocketVo& event);
    void OnGameCompleted(const MVK_SocketVo& event);
    void OnRoundCompleted(const MVK_SocketVo& event);
    void OnGameDiscarded(const MVK_SocketVo& event);
    void OnLeaveTable(const MVK_SocketVo& event);
    void OnMessageDelivered(const MVK_SocketVo& event);
    void OnEmojiDelivered(const MVK_SocketVo& event);
    void StopTurnSounds();
    void OnBacklogged(const QString& events);

    /// Nothing for an unreadable event, nor for one of another table, which also asks for the current one.
    template <class Record>
    std::optional<Record> ReadOwn(const MVK_SocketVo& event, const char* handler, const char* remark = "");
    bool IsOwnTable(const QString& tableId, const char* handler, const char* remark = "") const;

    games::EventQueue socketResEvents;
    RoutineHandle countdown;
    bool gameStarted = false;
};

} // namespace ostrel::ludo
