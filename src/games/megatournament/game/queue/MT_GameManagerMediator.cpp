/*
 * Feeds the socket's answers for the running table into one gate, which hands them on as game
 * signals. An accepted "next", roll or move is queued as a pair of closures: one dispatches the
 * signal, the other writes the log text. The commands behind those signals report their end
 * through ResCommandCompleted, which is wired to the gate's Complete. Listening to the socket
 * starts only with TableReady, and the gate is closed on a finished game, a forced logout or
 * removal.
 */
#include "games/megatournament/game/queue/MT_GameManagerMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/socket/MVK_SocketSignals.h"
#include "platform/text/Format.h"

#include <QHash>

namespace ostrel::megatournament {

using Manager = MT_GameManagerMediator;

namespace {

/// The handler that each kind of event had, as the log names it.
QString HandlerOf(const QString& event)
{
    using namespace MT_SocketConstants::MT_ResponseEndpoints;
    // Built on the first call and kept. An event without an entry, such as GameCompleted, is
    // logged under its own name.
    static const QHash<QString, QString> handlers{
        {NextRes, "OnNext"}, {RollDiceRes, "OnRollDice"}, {MovePawnRes, "OnMovePawn"}};
    return handlers.value(event, event);
}

} // namespace

// The table is asked for at the time of the check and not stored, so the gate follows CurrentTable
// as it changes. With no table it gets nullopt, and TableId() is not called.
MT_GameManagerMediator::MT_GameManagerMediator()
    : gate({.name = "MT_GameManagerMediator",
            .table = [this] { return gameplayModel->CurrentTable ? std::optional(TableId()) : std::nullopt; },
            .mismatch = [] {},
            .handlerOf = HandlerOf,
            .namesChangeTable = MT_SocketConstants::MT_ResponseEndpoints::NextRes})
{
    AddKinds();
}

void MT_GameManagerMediator::AddKinds()
{
    using namespace MT_SocketConstants::MT_ResponseEndpoints;
    using Check = games::TableEventGate::Check;
    // The counter changes before the event is queued, so it does not wait for the animations
    // ahead. The closures hold copies of the answer, because they run after this handler has
    // returned.
    gate.On<MT_NextResVo>(NextRes, Check::Table, [this](const MT_NextResVo& next) {
        view->UpdateRemainingMoves(next.remainingMoves);
        gate.Enqueue({[this, next](int) { gameSignals->Next.Dispatch(next); },
                      [next] {
                          return "PL1 turn, Action: " + next.action + ", Timeout: " + next.timeout + ", "
                              + next.ToJson();
                      }});
    });
    // The count given to the closure travels as the signal's second argument;
    // MT_RollDiceResCommand reads it at index 1 and logs it as the queue size.
    gate.On<MT_RollDiceResVo>(RollDiceRes, Check::Table, [this](const MT_RollDiceResVo& roll) {
        gate.Enqueue({[this, roll](int waiting) { gameSignals->RollDice.Dispatch(roll, waiting); },
                      [roll] { return "Roll Dice Reposne => \n" + Format("Rolled dice :{0}", roll.dice); }});
    });
    gate.On<MT_MovePawnResVo>(MovePawnRes, Check::Table, [this](const MT_MovePawnResVo& move) {
        view->ExtraMoveRewarded(move.gotExtraMove);
        gate.Enqueue({[this, move](int waiting) { gameSignals->MovePawn.Dispatch(move, waiting); },
                      [move] {
                          QString text = "Move pawn Reposne => \n";
                          for (const MT_MovePawnVo& pawn : move.movedPawns) {
                              text += Format("Pawn ID : {0} | Position : {1} | UsedDice : {2} | points :{3}", pawn.pawn,
                                             pawn.position, pawn.usedDice, pawn.points);
                          }
                          return text + " | score is " + ToText(move.score);
                      }});
    });
    // No check by the gate, since OnGameCompleted compares the table itself and logs both ids when
    // they differ.
    gate.On<MT_GameCompletedResVo>(GameCompleted, Check::None,
                                   [this](const MT_GameCompletedResVo& result) { OnGameCompleted(result); });
}

// Only the wiring that must exist before the table does is made here; the socket side waits for
// AddListener. Without a table the counter starts at 0.
void MT_GameManagerMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->TableReady, &Manager::AddListener);
    Listen(gameSignals->ResCommandCompleted, &gate, &games::TableEventGate::Complete);
    // What still waits is older than the state that a reconnection brings.
    Listen(gameSignals->GameplayEventReceived, &gate, &games::TableEventGate::Clear);
    Listen(gate.Backlogged(), &Manager::OnBacklogged);
    view->UpdateRemainingMoves(gameplayModel->CurrentTable ? gameplayModel->CurrentTable->totalMoves : 0);
}

void MT_GameManagerMediator::OnRemove()
{
    MVK_Debug::Log("<MT_GamemanagerMediator/OnRemove> Remove Listeners");
    gate.Close();
}

// Runs when MT_UpdateTableCommand dispatches TableReady, so the pawns are on their cells before an
// event can move them. The last event is requested after the listeners are in place, so that its
// answer is not missed.
void MT_GameManagerMediator::AddListener()
{
    MVK_Debug::Log("<MT_GamemanagerMediator/OnRegister> Adding Listeners");
    gate.Listen(connection);
    Listen(socketSignals->ForceLogout, &Manager::OnForceLogout);
    Listen(gameSignals->PawnMovedHome, &Manager::OnPawnReachedHome);
    RequestLastEvent();
}

void MT_GameManagerMediator::OnGameCompleted(const MT_GameCompletedResVo& result)
{
    if (result.tableId != TableId()) {
        MVK_Debug::LogErrorFormat("<MT_GameManagerMediator/OnGameCompleted> This 'gameFinished' with id '{0}' is not "
                                  "meant for the current table with id '{1}'",
                                  result.tableId, TableId());
        return;
    }
    // Closed before the dispatch, so that the commands which clear the board run with the gate
    // already shut.
    gate.Close();
    gameSignals->CloseGame.Dispatch(result);
}

void MT_GameManagerMediator::OnPawnReachedHome()
{
    view->PawnHomeBonusAnimation(ToText(gameplayModel->CurrentTable ? gameplayModel->CurrentTable->homeBonus : 0));
}

void MT_GameManagerMediator::OnForceLogout()
{
    gate.Close();
    // A default-made result still counts as a result for MT_CloseGameCommand, which opens the
    // lobby only for an empty optional. The lobby is therefore opened here.
    gameSignals->CloseGame.Dispatch(MT_GameCompletedResVo());
    OpenScreen(LobbyScreen());
}

// Only reports the backlog; the queue itself is left as it is.
void MT_GameManagerMediator::OnBacklogged(const QString& events)
{
    MVK_Debug::LogErrorFormat("Queue is too big: UserID : {0} :: TableID : {1} \n\n QueueData : {2}",
                              appModel->Profile.userId, TableId(), events);
}

} // namespace ostrel::megatournament
