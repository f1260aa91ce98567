/*
 * Joins the search screens to their mediators and the game's signals to the commands that carry
 * them out. A signal dispatched by a mediator here, such as JoinTable, thus starts its command
 * without either knowing the other.
 */
#include "games/ludo/KDO_Bindings.h"

#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/search/KDO_JoinWaitingScreenMediator.h"
#include "games/ludo/search/KDO_OngoingGameItemMediator.h"
#include "games/ludo/search/KDO_OngoingSearchMediator.h"
#include "games/ludo/search/KDO_SearchCommands.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_SearchBindings::BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_JoinWaitingScreenView, KDO_JoinWaitingScreenMediator>();
    mediation.Bind<KDO_OngoingSearchView, KDO_OngoingSearchMediator>();
    mediation.Bind<KDO_OngoingGameItemView, KDO_OngoingGameItemMediator>();
}

void KDO_SearchBindings::BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals)
{
    commands.Bind<KDO_JoinTableCommand>(gameSignals.JoinTable);
    commands.Bind<KDO_JoinWaitingReconnectCommand>(gameSignals.JoinWaitingReconnect);
    // Leaving takes two steps: this command asks the server, then dispatches LeaveWaitingTable
    // with the answer, which starts the command bound next.
    commands.Bind<KDO_LeaveWaitingTableReqCommand>(gameSignals.SendLeaveWaitingTable);
    commands.Bind<KDO_LeaveWaitingTableResCommand>(gameSignals.LeaveWaitingTable);
    commands.Bind<KDO_PubSubOngoingGamesCommand>(gameSignals.PubSubMatchingList);
}

} // namespace ostrel::ludo
