/*
 * Server events of Jinsor's rounds arrive here as raw socket payloads, are parsed with ReadEvent
 * and go on to the view as calls with typed values; a payload that yields no record is dropped. A
 * round runs from its start through bets and flight ticks to a crash. The view keeps the round
 * number and the own stake, while the player's state and a record to resume lie in the game model,
 * shared with the reconnect command. That command fills the model before it opens the screen, so
 * registration can choose between resuming and an idle start.
 */
#include "games/jinsor/round/JNS_GameplayScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "games/jinsor/model/JNS_GameSignals.h"
#include "games/jinsor/model/JNS_IGameModel.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

namespace ostrel::jinsor {

using namespace JNS_GameplayConstants;

void JNS_GameplayScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // Links wait while a game is launched; the round screen is where Jinsor's lead on.
    appModel->CanDeeplink = true;
    appSignals->GetWallet.Dispatch();
    using Self = JNS_GameplayScreenMediator;
    connection.ListenOwn(socketSignals->Disconnected, this, &Self::OnDisconnected);
    connection.ListenOwn(socketSignals->ReconnectGame, this, &Self::OnReconnectGame);
    connection.ListenOwn(socketSignals->UsersCountReceived, this, &Self::OnUsersCount);
    connection.ListenOwn(socketSignals->Exception, this, &Self::OnException);
    Listen(view->CloseClickAction, &JNS_GameplayScreenMediator::OnCloseClickEvent);
    Listen(view->WalletClickAction, [this] { OpenPopup(MVK_PopupNames::WALLET_POPUP); });
    Listen(gameSignals->PlayerBet, &JNS_GameplayScreenMediator::OnPlayerBet);
    Listen(gameSignals->RoundStarted, &JNS_GameplayScreenMediator::OnRoundStarted);
    Listen(gameSignals->Fly, &JNS_GameplayScreenMediator::OnFly);
    Listen(gameSignals->Cashout, &JNS_GameplayScreenMediator::OnCashout);
    Listen(gameSignals->Crash, &JNS_GameplayScreenMediator::OnCrash);

    // The reset has to come before the resume, because it zeroes the round number and the stake
    // that ReconnectGame fills in.
    view->ResetData(false);
    if (gameModel->Config && gameModel->Config->onlineUsersCount.isUserCountEnabled)
        view->InitializeUserCount();
    if (gameModel->ReconnectResponseVo && gameModel->ReconnectResponseVo->IsReconnected())
        view->ReconnectGame(*gameModel->ReconnectResponseVo);
    else
        view->SetPlayerState(JNS_PlayerStatus::GAME_END);
}

void JNS_GameplayScreenMediator::OnRoundStarted(const MVK_SocketVo& event)
{
    const auto round = ReadEvent<JNS_RoundStartedResponseVo>(event);
    if (!round)
        return;
    // The view's OnRoundStarted sets the round number back to 0, so the new number is set after
    // it. In the other order the round would count as not running and its label would stay hidden.
    view->OnRoundStarted(SecondsTo(appModel->ServerTime, round->roundStartTime));
    view->SetRoundData(round->roundNo);
}

void JNS_GameplayScreenMediator::OnPlayerBet(const MVK_SocketVo& event)
{
    if (const auto bet = ReadEvent<JNS_PlayerBetResponseVo>(event))
        view->OnBet(*bet, true);
}

void JNS_GameplayScreenMediator::OnFly(const MVK_SocketVo& event)
{
    const auto fly = ReadEvent<JNS_FlyResponseVo>(event);
    if (!fly)
        return;
    // A multiplier out of range costs one tick: graph, cash-out message and timer stay as they
    // were until the next event.
    if (!JNS_FlyResponseVo::IsInRange(fly->value)) {
        MVK_Debug::LogErrorFormat("<JNS_GameplayScreenMediator/OnFly> No multiplier: {0}", double(fly->value));
        return;
    }
    view->OnFly(fly->value);
}

void JNS_GameplayScreenMediator::OnCashout(const MVK_SocketVo& event)
{
    const auto cashout = ReadEvent<JNS_CashoutResponseVo>(event);
    // Cash-outs of other players end here, without confetti or analytics.
    if (!cashout || !cashout->IsMyPlayer(appModel->Profile.userId))
        return;
    view->OnCashout(cashout->amount);
    view->PlayConfetti();
    analyticsService->LogEvent("jinsor_total_cashout", ToText(cashout->amount));
}

void JNS_GameplayScreenMediator::OnCrash(const MVK_SocketVo& event)
{
    const auto crash = ReadEvent<JNS_FlyResponseVo>(event);
    if (!crash)
        return;
    // OnCashout leaves the stake in place, so a round the player cashed out of still counts as
    // played. A round merely watched has a stake of 0 and is not logged.
    if (view->MyPlayerBetAmount > 0) {
        analyticsService->LogEvent("game_played");
        analyticsService->LogEvent("jinsor_played");
    }
    view->OnCrash(crash->value);
}

void JNS_GameplayScreenMediator::OnDisconnected()
{
    // The model alone changes; the screen keeps what it shows until the reconnection. If the
    // record stayed, OnReconnectGame would resume from data older than the break.
    gameModel->PlayerState = JNS_PlayerStatus::GAME_END;
    gameModel->ReconnectResponseVo.reset();
}

void JNS_GameplayScreenMediator::OnReconnectGame()
{
    // Heard before the reconnect command, which then opens a new round screen for a round to resume.
    if (gameModel->ReconnectResponseVo && gameModel->ReconnectResponseVo->IsReconnected()) {
        view->ReconnectGame(*gameModel->ReconnectResponseVo);
        return;
    }
    view->SetPlayerState(JNS_PlayerStatus::GAME_END);
    view->ResetData(true);
}

void JNS_GameplayScreenMediator::OnUsersCount(const MVK_SocketVo& event)
{
    if (!gameModel->Config)
        return;
    // Widened to 64 bits before the addition, so the sum is not made in a narrower type. With 1200
    // users online and an offset of 300 the badge shows 1500.
    if (const auto online = ReadEvent<MVK_OnlineUsersCountResponseVo>(event))
        view->SetOnlineCount(qint64(online->count) + gameModel->Config->onlineUsersCount.totalUserCountOffset);
}

void JNS_GameplayScreenMediator::OnException(const MVK_SocketVo& event)
{
    const auto exception = ReadEvent<MVK_SocketExceptionResponseVo>(event);
    // An exception with any cause but the join is ignored. After a failed join there is no table
    // to play at, so the dialog's yes button takes the same way out as the close button.
    if (!exception || exception->cause != JNS_SocketConstants::JNS_RequestEndpoints::JOIN_TABLE)
        return;
    auto dialog = Notice("Common_005", "Confirmation_083", JNS_PanelConstants::JNS_PopupNames::CONFIRMATION_POPUP);
    dialog.OnYesButtonClicked = Guard(&JNS_GameplayScreenMediator::OnCloseClickEvent);
    OpenPanel(dialog);
}

void JNS_GameplayScreenMediator::OnCloseClickEvent()
{
    Log("OnCloseClickEvent");
    appSignals->GetProfile.Dispatch({});
    appSignals->UnloadGame.Dispatch();
}

} // namespace ostrel::jinsor
