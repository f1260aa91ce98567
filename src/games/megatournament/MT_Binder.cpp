#include "games/megatournament/MT_Binder.h"

#include "games/megatournament/MT_GameSignals.h"
#include "games/megatournament/history/MT_GameHistoryCellView.h"
#include "games/megatournament/leaderboard/MT_TournamentLeaderboardModel.h"
#include "games/megatournament/lobby/MT_LobbyScreenView.h"
#include "games/megatournament/lobby/MT_TournamentCardView.h"
#include "games/megatournament/tournament/MT_ITournamentModel.h"
#include "games/megatournament/tournament/MT_TournamentRequests.h"
#include "platform/injection/Context.h"

namespace ostrel::megatournament {

void MT_Binder::BindModels(Injector& injector)
{
    injector.BindSingleton<MT_IGameModel, MT_GameModel>().CrossContext();
    injector.BindSingleton<MT_ITournamentModel, MT_TournamentModel>().CrossContext();
    injector.BindSingleton<MT_ITournamentLeaderboardModel, MT_TournamentLeaderboardModel>();
}

void MT_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<MT_LobbyScreenView, MT_LobbyScreenMediator>();
    mediation.Bind<MT_TournamentListingView, MT_TournamentListingMediator>();
    mediation.Bind<MT_TournamentCardView, MT_TournamentCardMediator>();
    mediation.Bind<MT_GameHistoryCellView, MT_GameHistoryCellMediator>();
}

void MT_Binder::BindSignals(Injector& injector)
{
    injector.BindSingleton<MT_GameSignals>().CrossContext();
}

void MT_Binder::BindCommands(CommandBinder& commands)
{
    commands.Bind<MT_TournamentDeeplinkResolverCommand>(gameSignals->GetTournamentById);
    commands.Bind<MT_TournamentLobbyCommand>(gameSignals->GetTournament);
    commands.Bind<MT_TournamentLeaderboardRequestCommand>(gameSignals->GetTournamentLeaderboard);
}

} // namespace ostrel::megatournament
