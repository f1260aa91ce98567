/*
 * Registers the game's model, views, signals and commands with the application's context and
 * connects its socket events to its signals. One JNS_GameSignals object joins the parts: the
 * connection dispatches incoming events on it, and a command hangs on one of its signals.
 */
#include "games/jinsor/JNS_Binder.h"

#include "core/socket/MVK_SocketConstants.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/jinsor/bets/JNS_AllBetsMediator.h"
#include "games/jinsor/history/JNS_GetRoundHistoryCommand.h"
#include "games/jinsor/history/JNS_RoundHistoryMediator.h"
#include "games/jinsor/lobby/JNS_LobbyScreenMediator.h"
#include "games/jinsor/model/JNS_GameSignals.h"
#include "games/jinsor/model/JNS_IGameModel.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"
#include "games/jinsor/round/JNS_GameplayScreenMediator.h"
#include "games/jinsor/round/JNS_ReconnectGameCommand.h"
#include "platform/injection/Context.h"

namespace ostrel::jinsor {

void JNS_Binder::BindModels(Injector& injector)
{
    injector.BindSingleton<JNS_IGameModel, JNS_GameModel>().CrossContext();
}

void JNS_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<JNS_LobbyScreenView, JNS_LobbyScreenMediator>();
    mediation.Bind<JNS_GameplayScreenView, JNS_GameplayScreenMediator>();
    mediation.Bind<JNS_AllBetsView, JNS_AllBetsMediator>();
    mediation.Bind<JNS_AllBetsCellView, JNS_AllBetsCellMediator>();
    mediation.Bind<JNS_RoundHistoryView, JNS_RoundHistoryMediator>();
    mediation.Bind<JNS_RoundHistoryCellView, JNS_RoundHistoryCellMediator>();
}

void JNS_Binder::BindSignals(Injector& injector)
{
    injector.BindSingleton<JNS_GameSignals>().CrossContext();
}

// Both signal objects are dereferenced here, so their bindings must be in place before this runs.
void JNS_Binder::BindCommands(CommandBinder& commands)
{
    commands.Bind<JNS_ReconnectGameCommand>(socketSignals->ReconnectGame);
    commands.Bind<JNS_GetRoundHistoryCommand>(gameSignals->GetRoundHistory);
}

void JNS_Binder::OnStart()
{
    // The base class finishes its own start before the connection is used.
    MVK_Binder::OnStart();
    connection.Socket().IgnoreLogs(MVK_SocketConstants::MVK_ResponseEndpoints::USERS_COUNT);
    connection.Relay(Relays());
}

// Pairs an event name with the address of the signal that passes it on. The addresses point into
// gameSignals, which is declared before connection in the class and therefore outlives it. An
// event that is not listed here reaches no signal through this relay.
QList<std::pair<QString, Signal<MVK_SocketVo>*>> JNS_Binder::Relays() const
{
    using namespace JNS_SocketConstants::JNS_ResponseEndpoints;
    return {
        {PLAYER_BET, &gameSignals->PlayerBet},
        {ROUND_STARTED, &gameSignals->RoundStarted},
        {FLY, &gameSignals->Fly},
        {CASH_OUT, &gameSignals->Cashout},
        {CRASH, &gameSignals->Crash},
    };
}

} // namespace ostrel::jinsor
