/*
 * Receives the table's socket events through a gate and hands them to the match as game signals.
 * Rolls, moves, turns and end results pass through the gate's queue, while a discarded game, a
 * leaving player and chat are dispatched on arrival. The handlers are registered in the
 * constructor, but the gate is joined to the connection only when TableReady arrives, and the last
 * event is requested after that. Beside the events, a countdown routine covers the wait for the
 * first turn.
 */
#include "games/ludo/match/queue/KDO_GameManagerMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "games/ludo/match/protocol/KDO_ChatRecords.h"

#include <QHash>

namespace ostrel::ludo {

using Manager = KDO_GameManagerMediator;

namespace {

constexpr int CountdownSeconds = 15;
// Seconds between two CheckIfJoined requests, once the countdown has run out.
constexpr double CheckIfJoinedInterval = 5;

/// The handler that each kind of event had, as the log names it.
QString HandlerOf(const QString& event)
{
    using namespace KDO_SocketConstants::KDO_ResponseEndpoints;
    static const QHash<QString, QString> handlers{
        {RollDiceRes, "OnRollDice"},        {NextRes, "OnNext"},
        {MovePawnRes, "OnMovePawn"},        {LeaveTableRes, "OnLeaveTable"},
        {GameDiscarded, "OnGameDiscarded"}, {RoundFinished, "OnRoundCompleted"},
    };
    // An event without an entry, such as GameCompleted, is logged under its own name.
    return handlers.value(event, event);
}

} // namespace

// The gate gets callbacks, not values, because the current table changes while the mediator lives.
// With no CurrentTable the id is reported as absent, and TableId() is not asked.
KDO_GameManagerMediator::KDO_GameManagerMediator()
    : gate({.name = "KDO_GameManagerMediator",
            .table = [this] { return gameplayModel->CurrentTable ? std::optional(TableId()) : std::nullopt; },
            .mismatch = [this] { gameSignals->ChangeTable.Dispatch(); },
            .handlerOf = HandlerOf,
            .namesChangeTable = KDO_SocketConstants::KDO_ResponseEndpoints::NextRes})
{
    AddKinds();
}

void KDO_GameManagerMediator::AddKinds()
{
    using namespace KDO_SocketConstants::KDO_ResponseEndpoints;
    using Check = games::TableEventGate::Check;
    // StopTurnSounds comes before Enqueue, so that its idle check speaks of earlier events and not
    // of this roll. The roll is captured by copy, because the entry can run after this handler has
    // returned.
    gate.On<KDO_RollDiceResVo>(RollDiceRes, Check::Table, [this](const KDO_RollDiceResVo& roll) {
        StopTurnSounds();
        gate.Enqueue({[this, roll](int waiting) { gameSignals->RollDice.Dispatch(roll, waiting); },
                      [roll] { return "Roll Dice Reposne => \n" + roll.ToString(); }});
    });
    gate.On<KDO_NextResVo>(NextRes, Check::Table, [this](const KDO_NextResVo& next) { OnNext(next); });
    gate.On<KDO_MovePawnResVo>(MovePawnRes, Check::Table, [this](const KDO_MovePawnResVo& move) {
        StopTurnSounds();
        gate.Enqueue({[this, move](int waiting) { gameSignals->MovePawn.Dispatch(move, waiting); },
                      [move] { return "Move pawn Reposne => \n" + move.ToString(); }});
    });
    // The countdown must stop here too, or WaitForPlayers would go on asking the server about a
    // game that is gone.
    gate.On<KDO_TableIdSpecificVo>(GameDiscarded, Check::Table, [this](const KDO_TableIdSpecificVo&) {
        gameSignals->GameDiscarded.Dispatch();
        countdown.Stop();
    });
    gate.On<KDO_LeaveTableResVo>(LeaveTableRes, Check::Table, [this](const KDO_LeaveTableResVo& leave) {
        gameSignals->LeaveTable.Dispatch(leave, true);
    });
    // Checked even before the table is known.
    gate.On<KDO_GameCompletedResVo>(GameCompleted, Check::None,
                                    [this](const KDO_GameCompletedResVo& result) { OnGameCompleted(result); });
    gate.On<KDO_RoundFinishedVo>(RoundFinished, Check::TableQuietly, [this](const KDO_RoundFinishedVo& result) {
        panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
        gate.Enqueue({[this, result](int) { gameSignals->RoundCompleted.Dispatch(result); }});
    });
    // Chat is neither matched against the table nor queued, so a message is handed on even while
    // moves still wait.
    gate.On<KDO_MessgaeResVo>(MVK_ChatEvents::DeliverMessage, Check::None, [this](const KDO_MessgaeResVo& message) {
        gameSignals->DeliveredMessgae.Dispatch(message);
    });
    gate.On<KDO_EmojiResVo>(MVK_ChatEvents::DeliverEmoji, Check::None,
                            [this](const KDO_EmojiResVo& emoji) { gameSignals->DeliveredEmoji.Dispatch(emoji); });
}

void KDO_GameManagerMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->TableReady, &Manager::AddListener);
    // KDO_OpenGameCommand dispatches these right after StartGame, with the events that it kept
    // while the scene loaded.
    Listen(gameSignals->MissedEvent, &gate, &games::TableEventGate::HandOver);
    Listen(gameSignals->ResCommandCompleted, &gate, &games::TableEventGate::Complete);
    Listen(gameSignals->CloseGame, &gate, &games::TableEventGate::Close);
    // What still waits is older than the state that the reconnection brings.
    Listen(gameSignals->GameplayEventReceived, &gate, &games::TableEventGate::Clear);
    Listen(gate.Backlogged(), &Manager::OnBacklogged);
}

void KDO_GameManagerMediator::OnStart()
{
    // The first "next" can come before this runs, and then there is nothing left to wait for.
    // Tournament rounds and resumed matches get no countdown either.
    if (!gameStarted && gameplayModel->gameMode() != KDO_GameMode::tournament && !gameplayModel->gameReconnectResVo())
        countdown = StartRoutine(WaitForPlayers());
}

void KDO_GameManagerMediator::OnRemove()
{
    MVK_Debug::Log("<KDO_GamemanagerMediator/OnRemove> Remove Listeners");
}

void KDO_GameManagerMediator::AddListener()
{
    MVK_Debug::Log("<KDO_GamemanagerMediator/OnRegister> Adding Listeners");
    // The gate and the exception handler must be listening before RequestLastEvent, since its
    // answer comes as an event or as a refusal.
    gate.Listen(connection);
    Listen(socketSignals->ForceLogout, &Manager::CloseGameToLobby);
    connection.ListenOwn(socketSignals->Exception, this, &Manager::OnException);
    gameSignals->CheckForPlayerLeftTable.Dispatch();
    RequestLastEvent();
}

void KDO_GameManagerMediator::OnException(const MVK_SocketVo& event)
{
    const auto refusal = ReadEvent<MVK_SocketExceptionResponseVo>(event);
    // Only the refusal of the last event of the current table closes the game. Exceptions about
    // other requests, or about a table already left, are ignored.
    if (!refusal || refusal->cause != KDO_SocketConstants::KDO_RequestEndpoints::RequestLastEvent
        || refusal->tableId != gameplayModel->TableId())
        return;
    MVK_Debug::LogError("<KDO_GameManagerMediator/OnException> The server does not seat the player at table "
                        + refusal->tableId);
    CloseGameToLobby();
}

Routine KDO_GameManagerMediator::WaitForPlayers()
{
    // The first turn has usually come in while the scene loaded, and is handed on in the next frame.
    co_await NextFrame();
    view->WaitingForPlayersScreen->setVisible(true);
    view->timerText->SetText(ToText(CountdownSeconds));
    // The text starts at 15, shows 14 after one second and 0 after fifteen.
    for (int left = CountdownSeconds - 1; left >= 0; --left) {
        co_await Seconds(1);
        view->timerText->SetText(ToText(left));
    }
    // The first request goes out as soon as 0 is shown. The loop has no exit of its own, and runs
    // until the countdown is stopped, as OnNext and the discard handler do.
    for (;;) {
        SendForTable(KDO_SocketConstants::KDO_RequestEndpoints::CheckIfJoined);
        co_await Seconds(CheckIfJoinedInterval);
    }
}

void KDO_GameManagerMediator::OnNext(const KDO_NextResVo& next)
{
    StopTurnSounds();
    // std::exchange gives back the old value, so this block runs for the first "next" alone. The
    // flag also tells a later OnStart not to begin the countdown.
    if (!std::exchange(gameStarted, true)) {
        MVK_Debug::Log("Game started");
        countdown.Stop();
        view->WaitingForPlayersScreen->setVisible(false);
    }
    gate.Enqueue({[this, next](int) { gameSignals->Next.Dispatch(next); },
                  [next] { return "Next Reposne => \n" + next.ToString(); }});
}

void KDO_GameManagerMediator::OnGameCompleted(const KDO_GameCompletedResVo& result)
{
    // The gate does not check this kind, so the table is compared here, before the model is
    // touched.
    if (result.tableId != gameplayModel->TableId()) {
        MVK_Debug::LogErrorFormat("<GameManagerMediator/OnGameCompleted> This 'gameFinished' with id '{0}' is not "
                                  "meant for the current table with id '{1}'",
                                  result.tableId, gameplayModel->TableId());
        gameSignals->ChangeTable.Dispatch();
        return;
    }
    // Stored on arrival, so the result can be read from the model while its signal still waits in
    // the queue.
    gameplayModel->gameCompletedResVo = std::make_shared<KDO_GameCompletedResVo>(result);
    gameplayModel->isResultWatched = true;
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    gate.Enqueue({[this, result](int) { gameSignals->GameCompleted.Dispatch(result); }});
}

void KDO_GameManagerMediator::StopTurnSounds()
{
    // This ends the timer's warning. A "next" comes right behind its roll or move, whose own sound must play on.
    if (gate.IsIdle())
        audioService->StopSFX();
}

void KDO_GameManagerMediator::OnBacklogged(const QString& events)
{
    MVK_Debug::LogErrorFormat("Queue is too big: UserID : {0} :: TableID : {1} \n\n QueueData : {2}",
                              appModel->Profile.userId, gameplayModel->TableId(), events);
}

} // namespace ostrel::ludo
