#include "games/ludo/lobby/KDO_LobbyBindings.h"

#include "games/ludo/footer/KDO_FooterMediator.h"
#include "games/ludo/hud/KDO_GameplayScreenMediator.h"
#include "games/ludo/hud/KDO_SendReportCommand.h"
#include "games/ludo/lobby/KDO_LobbyScreenMediator.h"
#include "games/ludo/lobby/KDO_LobbyTableCellMediator.h"
#include "games/ludo/results/KDO_ResultScreenMediator.h"
#include "games/ludo/search/KDO_JoinWaitingScreenMediator.h"
#include "games/ludo/search/KDO_OngoingGameItemMediator.h"
#include "games/ludo/search/KDO_OngoingSearchMediator.h"
#include "games/ludo/search/KDO_SearchCommands.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_LobbyBindings::BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_LobbyScreenView, KDO_LobbyScreenMediator>();
    mediation.Bind<KDO_LobbyTableCellView, KDO_LobbyTableCellMediator>();
    mediation.Bind<KDO_FooterView, KDO_FooterMediator>();
    mediation.Bind<KDO_JoinWaitingScreenView, KDO_JoinWaitingScreenMediator>();
    mediation.Bind<KDO_OngoingSearchView, KDO_OngoingSearchMediator>();
    mediation.Bind<KDO_OngoingGameItemView, KDO_OngoingGameItemMediator>();
    mediation.Bind<KDO_GameplayScreenView, KDO_GameplayScreenMediator>();
    mediation.Bind<KDO_WinnerScreenView, KDO_WinnerScreenMediator>();
    mediation.Bind<KDO_LostScreenView, KDO_LostScreenMediator>();
}

void KDO_LobbyBindings::BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals)
{
    commands.Bind<KDO_JoinTableCommand>(gameSignals.JoinTable);
    commands.Bind<KDO_JoinWaitingReconnectCommand>(gameSignals.JoinWaitingReconnect);
    commands.Bind<KDO_LeaveWaitingTableReqCommand>(gameSignals.SendLeaveWaitingTable);
    commands.Bind<KDO_LeaveWaitingTableResCommand>(gameSignals.LeaveWaitingTable);
    commands.Bind<KDO_PubSubOngoingGamesCommand>(gameSignals.PubSubMatchingList);
    commands.Bind<KDO_SendReportCommand>(gameSignals.SendReport);
}

} // namespace ostrel::ludo
