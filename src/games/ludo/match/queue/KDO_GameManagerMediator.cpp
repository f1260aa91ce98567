#include "games/ludo/match/queue/KDO_GameManagerMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAudioService.h"
#include "core/session/SessionRecords.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/ludo/match/protocol/KDO_ChatRecords.h"

namespace ostrel::ludo {

using games::EventQueue;
using Manager = KDO_GameManagerMediator;

namespace {

constexpr int CountdownSeconds = 15;
constexpr double CheckIfJoinedInterval = 5;

} // namespace

const QMap<QString, Manager::Handler>& KDO_GameManagerMediator::Handlers()
{
    using namespace KDO_SocketConstants::KDO_ResponseEndpoints;
    static const QMap<QString, Handler> handlers{
        {RollDiceRes, &Manager::OnRollDice},
        {NextRes, &Manager::OnNext},
        {MovePawnRes, &Manager::OnMovePawn},
        {GameDiscarded, &Manager::OnGameDiscarded},
        {LeaveTableRes, &Manager::OnLeaveTable},
        {GameCompleted, &Manager::OnGameCompleted},
        {RoundFinished, &Manager::OnRoundCompleted},
        {DeliveredMessageRes, &Manager::OnMessageDelivered},
        {DeliveredEmojiRes, &Manager::OnEmojiDelivered},
    };
    return handlers;
}

QStringList KDO_GameManagerMediator::TableEvents()
{
    return Handlers().keys();
}

void KDO_GameManagerMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->TableReady, &Manager::AddListener);
    Listen(gameSignals->MissedEvent, &Manager::OnMissedEvent);
    Listen(gameSignals->ResCommandCompleted, &socketResEvents, &EventQueue::Complete);
    Listen(gameSignals->CloseGame, &socketResEvents, &EventQueue::Close);
    // What still waits is older than the state that the reconnection brings.
    Listen(gameSignals->GameplayEventReceived, &socketResEvents, &EventQueue::Clear);
    Listen(socketResEvents.Backlogged, &Manager::OnBacklogged);
}

void KDO_GameManagerMediator::OnStart()
{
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
    for (const auto& [name, handler] : Handlers().asKeyValueRange())
        Connection().AddListener(name, this, handler);
    Listen(socketSignals->ForceLogout, &Manager::CloseGameToLobby);
    Listen(socketSignals->Exception, &Manager::OnException);
    gameSignals->CheckForPlayerLeftTable.Dispatch();
    RequestLastEvent();
}

void KDO_GameManagerMediator::OnException(const MVK_SocketVo& event)
{
    if (!event.IsLudo())
        return;
    const auto refusal = ReadEvent<MVK_SocketExceptionResponseVo>(event);
    if (!refusal || refusal->cause != KDO_SocketConstants::KDO_RequestEndpoints::RequestLastEvent
        || refusal->tableId != gameplayModel->TableId())
        return;
    MVK_Debug::LogError("<KDO_GameManagerMediator/OnException> The server does not seat the player at table "
                        + refusal->tableId);
    CloseGameToLobby();
}

void KDO_GameManagerMediator::OnMissedEvent(const QString& name, const MVK_SocketVo& event)
{
    (this->*Handlers().value(name))(event);
}

Routine KDO_GameManagerMediator::WaitForPlayers()
{
    // The first turn has usually come in while the scene loaded, and is handed on in the next frame.
    co_await NextFrame();
    view->WaitingForPlayersScreen->setVisible(true);
    view->timerText->SetText(ToText(CountdownSeconds));
    for (int left = CountdownSeconds - 1; left >= 0; --left) {
        co_await Seconds(1);
        view->timerText->SetText(ToText(left));
    }
    for (;;) {
        SendForTable(KDO_SocketConstants::KDO_RequestEndpoints::CheckIfJoined);
        co_await Seconds(CheckIfJoinedInterval);
    }
}

bool KDO_GameManagerMediator::IsOwnTable(const QString& tableId, const char* handler, const char* remark) const
{
    if (!gameplayModel->CurrentTable || tableId == gameplayModel->TableId())
        return true;
    MVK_Debug::LogErrorFormat(
        "<KDO_GameManagerMediator/{0}>event received from different game{1} and current table id {2}{3}", handler,
        tableId, gameplayModel->TableId(), remark);
    return false;
}

template <class Record>
std::optional<Record> KDO_GameManagerMediator::ReadOwn(const MVK_SocketVo& event, const char* handler,
                                                       const char* remark)
{
    auto record = ReadEvent<Record>(event);
    if (!record || IsOwnTable(record->tableId, handler, remark))
        return record;
    gameSignals->ChangeTable.Dispatch();
    return std::nullopt;
}

void KDO_GameManagerMediator::OnNext(const MVK_SocketVo& event)
{
    const auto next = ReadOwn<KDO_NextResVo>(event, "OnNext", " , call change table");
    if (!next)
        return;
    StopTurnSounds();
    if (!std::exchange(gameStarted, true)) {
        MVK_Debug::Log("Game started");
        countdown.Stop();
        view->WaitingForPlayersScreen->setVisible(false);
    }
    socketResEvents.Enqueue({[this, next](int) { gameSignals->Next.Dispatch(*next); },
                             [next] { return "Next Reposne => \n" + next->ToString(); }});
}

void KDO_GameManagerMediator::OnRollDice(const MVK_SocketVo& event)
{
    const auto roll = ReadOwn<KDO_RollDiceResVo>(event, "OnRollDice");
    if (!roll)
        return;
    StopTurnSounds();
    socketResEvents.Enqueue({[this, roll](int waiting) { gameSignals->RollDice.Dispatch(*roll, waiting); },
                             [roll] { return "Roll Dice Reposne => \n" + roll->ToString(); }});
}

void KDO_GameManagerMediator::OnMovePawn(const MVK_SocketVo& event)
{
    const auto move = ReadOwn<KDO_MovePawnResVo>(event, "OnMovePawn");
    if (!move)
        return;
    StopTurnSounds();
    socketResEvents.Enqueue({[this, move](int waiting) { gameSignals->MovePawn.Dispatch(*move, waiting); },
                             [move] { return "Move pawn Reposne => \n" + move->ToString(); }});
}

void KDO_GameManagerMediator::OnGameCompleted(const MVK_SocketVo& event)
{
    const auto result = ReadEvent<KDO_GameCompletedResVo>(event);
    if (!result)
        return;
    if (result->tableId != gameplayModel->TableId()) {
        MVK_Debug::LogErrorFormat("<GameManagerMediator/OnGameCompleted> This 'gameFinished' with id '{0}' is not "
                                  "meant for the current table with id '{1}'",
                                  result->tableId, gameplayModel->TableId());
        gameSignals->ChangeTable.Dispatch();
        return;
    }
    gameplayModel->gameCompletedResVo = std::make_shared<KDO_GameCompletedResVo>(*result);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::POPUP_LAYER);
    socketResEvents.Enqueue({[this, result](int) { gameSignals->GameCompleted.Dispatch(*result); }});
}

void KDO_GameManagerMediator::OnRoundCompleted(const MVK_SocketVo& event)
{
    const auto result = ReadEvent<KDO_RoundFinishedVo>(event);
    if (!result || !IsOwnTable(result->tableId, "OnRoundCompleted"))
        return;
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::POPUP_LAYER);
    socketResEvents.Enqueue({[this, result](int) { gameSignals->RoundCompleted.Dispatch(*result); }});
}

void KDO_GameManagerMediator::OnGameDiscarded(const MVK_SocketVo& event)
{
    if (!ReadOwn<KDO_TableIdSpecificVo>(event, "OnGameDiscarded"))
        return;
    gameSignals->GameDiscarded.Dispatch();
    countdown.Stop();
}

void KDO_GameManagerMediator::OnLeaveTable(const MVK_SocketVo& event)
{
    if (const auto leave = ReadOwn<KDO_LeaveTableResVo>(event, "OnLeaveTable"))
        gameSignals->LeaveTable.Dispatch(*leave, true);
}

void KDO_GameManagerMediator::OnMessageDelivered(const MVK_SocketVo& event)
{
    if (const auto message = ReadEvent<KDO_MessgaeResVo>(event))
        gameSignals->DeliveredMessgae.Dispatch(*message);
}

void KDO_GameManagerMediator::OnEmojiDelivered(const MVK_SocketVo& event)
{
    if (const auto emoji = ReadEvent<KDO_EmojiResVo>(event))
        gameSignals->DeliveredEmoji.Dispatch(*emoji);
}

void KDO_GameManagerMediator::StopTurnSounds()
{
    // This ends the timer's warning. A "next" comes right behind its roll or move, whose own sound must play on.
    if (socketResEvents.IsIdle())
        audioService->StopSFX();
}

void KDO_GameManagerMediator::OnBacklogged(const QString& events)
{
    MVK_Debug::LogErrorFormat("Queue is too big: UserID : {0} :: TableID : {1} \n\n QueueData : {2}",
                              appModel->Profile.userId, gameplayModel->TableId(), events);
}

} // namespace ostrel::ludo
