/*
 * Registers Rummy's models, signals, view mediators and commands with the application's injection
 * context, and quiets the logging of its user counts. The models and signals are cross-context
 * singletons, so mediators and commands that inject them share one state and one set of signals. A
 * view reaches the game through its mediator, and a dispatched signal starts the command bound to
 * it.
 */
#include "games/rummy/MYO_Binder.h"

#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketConstants.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/rummy/chat/MYO_ChatViews.h"
#include "games/rummy/commands/MYO_TableCommands.h"
#include "games/rummy/dialogs/MYO_DialogViews.h"
#include "games/rummy/discards/MYO_DiscardedView.h"
#include "games/rummy/history/MYO_GameHistoryCellView.h"
#include "games/rummy/history/MYO_RoundHistoryViews.h"
#include "games/rummy/lobby/MYO_LobbyScreenMediator.h"
#include "games/rummy/model/MYO_GameModel.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/protocol/MYO_SocketConstants.h"
#include "games/rummy/results/MYO_ResultPopupView.h"
#include "games/rummy/rules/MYO_RulePopupView.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "games/rummy/table/MYO_GameplayScreenMediator.h"
#include "games/rummy/table/MYO_Overlays.h"
#include "platform/injection/Context.h"

namespace ostrel::rummy {

void MYO_Binder::BindModels(Injector& injector)
{
    // Bound by interface: code that injects MYO_IGameModel gets the single MYO_GameModel, and a
    // second binding without the singleton would split the game's state.
    injector.BindSingleton<MYO_IGameModel, MYO_GameModel>().CrossContext();
    injector.BindSingleton<MYO_ITableModel, MYO_TableModel>().CrossContext();
    injector.BindSingleton<MYO_ChatTable>().CrossContext();
}

void MYO_Binder::BindViews(MediationBinder& mediation)
{
    // Pairs a view type with the mediator that serves it. A new view that needs signals or models
    // has to be entered here as well.
    mediation.Bind<MYO_DiscardedView, MYO_DiscardedMediator>();
    mediation.Bind<MYO_PlayerSeatView, MYO_PlayerSeatMediator>();
    mediation.Bind<MYO_GamePlayInputView, MYO_GamePlayInputMediator>();
    mediation.Bind<MYO_GameHistoryCellView, MYO_GameHistoryCellMediator>();
    mediation.Bind<MYO_RoundHistoryPopupView, MYO_RoundHistoryPopupMediator>();
    mediation.Bind<MYO_LobbyScreenView, MYO_LobbyScreenMediator>();
    mediation.Bind<MYO_TableCellView, MYO_TableCellMediator>();
    mediation.Bind<MYO_GameplayScreenView, MYO_GameplayScreenMediator>();
    mediation.Bind<MYO_MatchingView, MYO_MatchingMediator>();
    mediation.Bind<MYO_RoundView, MYO_RoundMediator>();
    mediation.Bind<MYO_PlayerDialogView, MYO_PlayerDialogMediator>();
    mediation.Bind<MYO_TableDialogView, MYO_TableDialogMediator>();
    mediation.Bind<MYO_ResultPopupView, MYO_ResultPopupMediator>();
    mediation.Bind<MYO_RulePopupView, MYO_RulePopupMediator>();
    // The chat popup is shared by the games, so its pair is bound by the common code.
    games::BindChatPopup(mediation);
}

void MYO_Binder::BindSignals(Injector& injector)
{
    // BindCommands reads its signals from this singleton, so the binding has to exist by then.
    injector.BindSingleton<MYO_GameSignals>().CrossContext();
}

void MYO_Binder::BindCommands(CommandBinder& commands)
{
    // Reconnecting is announced by the socket layer's signals, the rest by Rummy's own. The
    // commands take their arguments from the dispatched signal.
    commands.Bind<MYO_ReconnectGameCommand>(socketSignals->ReconnectGame);
    commands.Bind<MYO_JoinTableCommand>(gameSignals->JoinTable);
    commands.Bind<MYO_JoinTableReqCommand>(gameSignals->JoinTableReq);
    commands.Bind<MYO_CloseGameCommand>(gameSignals->CloseGame);
    commands.Bind<MYO_GetRoundHistoryCommand>(gameSignals->GetRoundHistory);
}

void MYO_Binder::OnStart()
{
    MVK_Binder::OnStart();
    using namespace MYO_SocketConstants;
    // The counts are silenced per endpoint name. The user count needs two entries, one for the
    // request and one for the response.
    connection.Socket().IgnoreLogs(MVK_SocketConstants::MVK_ResponseEndpoints::USERS_COUNT);
    connection.Socket().IgnoreLogs(MYO_RequestEndpoints::GET_USER_COUNT);
    connection.Socket().IgnoreLogs(MYO_ResponseEndpoints::GET_USER_COUNT);
    connection.Socket().IgnoreLogs(MYO_ResponseEndpoints::TABLE_USER_COUNT);
}

} // namespace ostrel::rummy
