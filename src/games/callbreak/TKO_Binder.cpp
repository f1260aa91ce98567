/*
 * Registers Callbreak's models, signals, view and mediator pairs and commands, and keeps the user
 * counts out of the socket log. A signal bound here starts a new command or reaches a mediator
 * that listens to it. BindCommands works on the signal objects themselves, so they must be bound
 * before it runs.
 */
#include "games/callbreak/TKO_Binder.h"

#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketConstants.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/bid/TKO_HandBidSelectionPopupView.h"
#include "games/callbreak/chat/TKO_ChatViews.h"
#include "games/callbreak/history/TKO_GameHistoryCellView.h"
#include "games/callbreak/join/TKO_JoinCommands.h"
#include "games/callbreak/lobby/TKO_LobbyScreenMediator.h"
#include "games/callbreak/model/TKO_GameModel.h"
#include "games/callbreak/model/TKO_TableModel.h"
#include "games/callbreak/protocol/TKO_SocketConstants.h"
#include "games/callbreak/reconnection/TKO_ReconnectGameCommand.h"
#include "games/callbreak/results/TKO_ResultPopupView.h"
#include "games/callbreak/scoreboard/TKO_GetScoreboardCommand.h"
#include "games/callbreak/scoreboard/TKO_ScoreboardPopupView.h"
#include "games/callbreak/seats/TKO_PlayerSeatView.h"
#include "games/callbreak/table/TKO_GamePlayScreenMediator.h"
#include "games/callbreak/table/TKO_Overlays.h"
#include "platform/injection/Context.h"

namespace ostrel::callbreak {

void TKO_Binder::BindModels(Injector& injector)
{
    // Bound by interface: the bid mediator, for one, injects TKO_IGameModel and never names the
    // class behind it.
    injector.BindSingleton<TKO_IGameModel, TKO_GameModel>().CrossContext();
    injector.BindSingleton<TKO_ITableModel, TKO_TableModel>().CrossContext();
    // Across contexts, for the chat's own scope on the table.
    injector.BindSingleton<TKO_ChatTable>().CrossContext();
}

void TKO_Binder::BindViews(MediationBinder& mediation)
{
    // Each pair ties a view, which only shows and reports touches, to the mediator that acts on
    // them. The bid popup's view, for example, dispatches the chosen number and its mediator sends
    // it to the server. A new view that needs a mediator needs its line here.
    mediation.Bind<TKO_LobbyScreenView, TKO_LobbyScreenMediator>();
    mediation.Bind<TKO_TableCellView, TKO_TableCellMediator>();
    mediation.Bind<TKO_HandBidSelectionPopupView, TKO_HandBidSelectionPopupMediator>();
    mediation.Bind<TKO_ScoreboardCellView, TKO_ScoreboardCellMediator>();
    mediation.Bind<TKO_ScoreboardPopupView, TKO_ScoreboardPopupMediator>();
    mediation.Bind<TKO_GameHistoryCellView, TKO_GameHistoryCellMediator>();
    mediation.Bind<TKO_ResultPopupView, TKO_ResultPopupMediator>();
    mediation.Bind<TKO_PlayerSeatView, TKO_PlayerSeatMediator>();
    mediation.Bind<TKO_GamePlayScreenView, TKO_GamePlayScreenMediator>();
    mediation.Bind<TKO_MatchingView, TKO_MatchingMediator>();
    mediation.Bind<TKO_RoundView, TKO_RoundMediator>();
}

void TKO_Binder::BindSignals(Injector& injector)
{
    // Not bound across contexts, unlike the models above.
    injector.BindSingleton<TKO_GameSignals>();
}

void TKO_Binder::BindCommands(CommandBinder& commands)
{
    // The one command here that is started by a socket signal; the others answer the game's own
    // signals.
    commands.Bind<TKO_ReconnectGameCommand>(socketSignals->ReconnectGame);
    commands.Bind<TKO_JoinTableCommand>(gameSignals->JoinTable);
    commands.Bind<TKO_JoinTableReqCommand>(gameSignals->JoinTableReq);
    // CloseGame carries no data, whereas the join and scoreboard signals bring their command a
    // record or a table id.
    commands.Bind<TKO_GameCloseCommand>(gameSignals->CloseGame);
    commands.Bind<TKO_GetScoreboardCommand>(gameSignals->GetScoreboard);
}

void TKO_Binder::OnStart()
{
    MVK_Binder::OnStart();
    using namespace TKO_SocketConstants;
    // Set on Callbreak's connection alone.
    socketService->Callbreak().IgnoreLogs(MVK_SocketConstants::MVK_ResponseEndpoints::USERS_COUNT);
    // The request and the response are both listed, since each is logged under its own event name.
    for (const QString& event : {TKO_RequestEndpoints::GET_USER_COUNT, TKO_ResponseEndpoints::GET_USER_COUNT,
                                 TKO_ResponseEndpoints::TABLE_USER_COUNT})
        socketService->Callbreak().IgnoreLogs(event);
}

} // namespace ostrel::callbreak
