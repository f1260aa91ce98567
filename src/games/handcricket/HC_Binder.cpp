/*
 * Registers Hand Cricket's parts with the application's context: models and signals as singletons,
 * mediators for views, and commands for signals. When a bound signal is dispatched, its command
 * runs, which is how joining a table and reconnecting are started. On start it also quiets the
 * socket's log for the user-count events.
 */
#include "games/handcricket/HC_Binder.h"

#include "core/socket/MVK_SocketSignals.h"
#include "games/handcricket/chat/HC_ChatViews.h"
#include "games/handcricket/history/HC_GameHistoryCellView.h"
#include "games/handcricket/lobby/HC_JoinTableCommand.h"
#include "games/handcricket/lobby/HC_LobbyScreenMediator.h"
#include "games/handcricket/model/HC_GameSignals.h"
#include "games/handcricket/model/HC_IGameModel.h"
#include "games/handcricket/protocol/HC_SocketConstants.h"
#include "games/handcricket/reconnection/HC_ReconnectGameCommand.h"
#include "games/handcricket/results/HC_ResultPopupView.h"
#include "games/handcricket/seats/HC_PlayerMediator.h"
#include "games/handcricket/table/HC_GameplayScreenMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::handcricket {

void HC_Binder::BindModels(Injector& injector)
{
    // Bound by interface, so users inject HC_IGameModel and do not depend on the concrete class.
    injector.BindSingleton<HC_IGameModel, HC_GameModel>().CrossContext();
    // Across contexts, for the chat's own scope on the table.
    injector.BindSingleton<HC_ChatTable>().CrossContext();
}

void HC_Binder::BindViews(MediationBinder& mediation)
{
    // Each pair ties a view to the mediator that serves it; a new view with a mediator needs its
    // own line here.
    mediation.Bind<HC_LobbyScreenView, HC_LobbyScreenMediator>();
    mediation.Bind<HC_TableCellView, HC_TableCellMediator>();
    mediation.Bind<HC_GameplayScreenView, HC_GameplayScreenMediator>();
    mediation.Bind<HC_PlayerView, HC_PlayerMediator>();
    mediation.Bind<HC_ResultPopupView, HC_ResultPopupMediator>();
    mediation.Bind<HC_GameHistoryCellView, HC_GameHistoryCellMediator>();
}

void HC_Binder::BindSignals(Injector& injector)
{
    // Unlike the models, the signals are not bound across contexts.
    injector.BindSingleton<HC_GameSignals>();
}

void HC_Binder::BindCommands(CommandBinder& commands)
{
    // The signal comes from the singleton bound in BindSignals. A sender must dispatch on that
    // same instance for the command to run.
    commands.Bind<HC_JoinTableCommand>(gameSignals->JoinTable);
    commands.Bind<HC_ReconnectGameCommand>(socketSignals->ReconnectGame);
}

void HC_Binder::OnStart()
{
    MVK_Binder::OnStart();
    using namespace HC_SocketConstants;
    // Both the request and the response names are listed, since each event is ignored by its own
    // name.
    for (const QString& event : {QString("onlineUserCountRes"), HC_RequestEndpoints::GetUserCount,
                                 HC_ResponseEndpoints::GetUserCount, HC_ResponseEndpoints::TableUserCount})
        connection.Socket().IgnoreLogs(event);
}

} // namespace ostrel::handcricket
