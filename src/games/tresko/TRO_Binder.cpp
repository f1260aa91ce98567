/*
 * Connects the game to the shell: its models, views, signals and commands are registered with the
 * binders passed in, and its socket connection is told which events to leave out of the log. The
 * commands hang on signals, so those must be available before BindCommands runs. What is bound
 * across contexts is one shared instance for the lobby, the table and the popups.
 */
#include "games/tresko/TRO_Binder.h"

#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketConstants.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/tresko/buyin/TRO_BuyInPopupView.h"
#include "games/tresko/chat/TRO_ChatViews.h"
#include "games/tresko/history/TRO_GameHistoryCellView.h"
#include "games/tresko/history/TRO_RoundHistoryViews.h"
#include "games/tresko/lobby/TRO_JoinTableCommand.h"
#include "games/tresko/lobby/TRO_LobbyScreenMediator.h"
#include "games/tresko/match/TRO_GameSignals.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/match/protocol/TRO_SocketConstants.h"
#include "games/tresko/match/reconnection/TRO_ReconnectGameCommand.h"
#include "games/tresko/ranking/TRO_HandRankingPopupView.h"
#include "games/tresko/seats/TRO_PlayerMediator.h"
#include "games/tresko/table/TRO_GameplayScreenMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::tresko {

void TRO_Binder::BindModels(Injector& injector)
{
    // Bound under the interface, so users ask for TRO_IGameModel and all get the same
    // TRO_GameModel, also from another context.
    injector.BindSingleton<TRO_IGameModel, TRO_GameModel>().CrossContext();
    injector.BindSingleton<TRO_ChatTable>().CrossContext();
}

void TRO_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<TRO_TableCellView, TRO_TableCellMediator>();
    mediation.Bind<TRO_LobbyScreenView, TRO_LobbyScreenMediator>();
    mediation.Bind<TRO_GameplayScreenView, TRO_GameplayScreenMediator>();
    mediation.Bind<TRO_PlayerView, TRO_PlayerMediator>();
    mediation.Bind<TRO_HandRankingPopupView, TRO_HandRankingPopupMediator>();
    mediation.Bind<TRO_BuyInPopupView, TRO_BuyInPopupMediator>();
    mediation.Bind<TRO_GameHistoryCellView, TRO_GameHistoryCellMediator>();
    mediation.Bind<TRO_RoundHistoryPopupView, TRO_RoundHistoryPopupMediator>();
}

void TRO_Binder::BindSignals(Injector& injector)
{
    injector.BindSingleton<TRO_GameSignals>().CrossContext();
}

void TRO_Binder::BindCommands(CommandBinder& commands)
{
    // Each game's reconnect command joins the shell's on the one signal, and looks only at its own connection.
    commands.Bind<TRO_ReconnectGameCommand>(socketSignals->ReconnectGame);
    // Dispatching the signal is all that a view or mediator has to do; the command bound to it
    // does the work.
    commands.Bind<TRO_JoinTableCommand>(gameSignals->JoinTable);
    commands.Bind<TRO_GetRoundHistoryCommand>(gameSignals->GetRoundHistory);
}

void TRO_Binder::OnStart()
{
    // The base class starts first, and the game adds its own settings after that.
    MVK_Binder::OnStart();
    using namespace TRO_SocketConstants;
    MVK_ISocketConnection& tresko = socketService->Tresko();
    // The shell's count event and the game's own are separate names, and so are request and
    // response, so each has to be listed. One left out would still be logged.
    tresko.IgnoreLogs(MVK_SocketConstants::MVK_ResponseEndpoints::USERS_COUNT);
    tresko.IgnoreLogs(TRO_RequestEndpoints::GetUserCount);
    tresko.IgnoreLogs(TRO_ResponseEndpoints::GetUserCount);
    tresko.IgnoreLogs(TRO_ResponseEndpoints::TableUserCount);
}

} // namespace ostrel::tresko
