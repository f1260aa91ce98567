/*
 * Connects the Snakes and Ladders models, views, signals and commands to the injection framework.
 * Models and signals are bound as singletons visible across contexts, views are paired with their
 * mediators, and commands are attached to signals. At start it also quiets some socket events in
 * the log.
 */
#include "games/snakesandladders/SNL_Binder.h"

#include "core/socket/MVK_SocketSignals.h"
#include "games/snakesandladders/chat/SNL_ChatViews.h"
#include "games/snakesandladders/history/SNL_GameHistoryCellView.h"
#include "games/snakesandladders/lobby/SNL_JoinTableCommand.h"
#include "games/snakesandladders/lobby/SNL_LobbyScreenMediator.h"
#include "games/snakesandladders/lobby/SNL_TableCellView.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "games/snakesandladders/protocol/SNL_SocketConstants.h"
#include "games/snakesandladders/reconnection/SNL_ReconnectGameCommand.h"
#include "games/snakesandladders/results/SNL_ResultPopupView.h"
#include "games/snakesandladders/seats/SNL_PlayerMediator.h"
#include "games/snakesandladders/table/SNL_GameplayScreenMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::snakesandladders {

void SNL_Binder::BindModels(Injector& injector)
{
    // Bound under its interface, so users ask for SNL_IGameModel and share one instance.
    injector.BindSingleton<SNL_IGameModel, SNL_GameModel>().CrossContext();
    // Across contexts, for the chat's own scope on the table.
    injector.BindSingleton<SNL_ChatTable>().CrossContext();
}

void SNL_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<SNL_LobbyScreenView, SNL_LobbyScreenMediator>();
    mediation.Bind<SNL_TableCellView, SNL_TableCellMediator>();
    mediation.Bind<SNL_GameplayScreenView, SNL_GameplayScreenMediator>();
    mediation.Bind<SNL_PlayerView, SNL_PlayerMediator>();
    mediation.Bind<SNL_ResultPopupView, SNL_ResultPopupMediator>();
    mediation.Bind<SNL_GameHistoryCellView, SNL_GameHistoryCellMediator>();
}

void SNL_Binder::BindSignals(Injector& injector)
{
    injector.BindSingleton<SNL_GameSignals>().CrossContext();
}

void SNL_Binder::BindCommands(CommandBinder& commands)
{
    // Reading gameSignals needs the binding made in BindSignals, so signals have to be bound
    // before commands. Joining is triggered by the game's own signal, reconnecting by the
    // socket's.
    commands.Bind<SNL_JoinTableCommand>(gameSignals->JoinTable);
    commands.Bind<SNL_ReconnectGameCommand>(socketSignals->ReconnectGame);
}

void SNL_Binder::OnStart()
{
    MVK_Binder::OnStart();
    using namespace SNL_SocketConstants;
    // The first name is wrapped in QString because a braced list in a range-for must have a single
    // element type. These user count events are left out of the socket's logging.
    for (const QString& event : {QString("onlineUserCountRes"), SNL_RequestEndpoints::GET_USER_COUNT,
                                 SNL_ResponseEndpoints::GET_USER_COUNT, SNL_ResponseEndpoints::TABLE_USER_COUNT})
        connection.Socket().IgnoreLogs(event);
}

} // namespace ostrel::snakesandladders
