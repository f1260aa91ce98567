/*
 * Wires the tournament game into the injection context: models behind interfaces, views with their
 * mediators, one object that holds the signals, and commands behind those signals. A server event
 * takes the path that OnStart and BindCommands lay together: the socket relay dispatches a signal,
 * and the command bound to that signal runs. Commands on the other signals run in the same way,
 * whoever dispatches them.
 */
#include "games/megatournament/MT_Binder.h"

#include "core/socket/MVK_SocketConstants.h"
#include "games/megatournament/MT_GameSignals.h"
#include "games/megatournament/details/MT_TournamentDetailsPopupView.h"
#include "games/megatournament/details/MT_TournamentWinners.h"
#include "games/megatournament/entry/MT_PlayTournamentCommand.h"
#include "games/megatournament/entry/MT_ReconnectGameCommand.h"
#include "games/megatournament/game/scene/MT_SceneCommands.h"
#include "games/megatournament/gameover/MT_GameoverScreenMediator.h"
#include "games/megatournament/history/MT_GameHistoryCellView.h"
#include "games/megatournament/hud/MT_GameplayScreenMediator.h"
#include "games/megatournament/leaderboard/MT_TournamentLeaderboardModel.h"
#include "games/megatournament/leaderboard/MT_TournamentLeaderboardPopupView.h"
#include "games/megatournament/lobby/MT_LobbyScreenView.h"
#include "games/megatournament/lobby/MT_TournamentCardView.h"
#include "games/megatournament/tournament/MT_ITournamentModel.h"
#include "games/megatournament/tournament/MT_TournamentRequests.h"
#include "platform/injection/Context.h"

namespace ostrel::megatournament {

// A singleton here means that whoever injects the interface shares one state. CrossContext extends
// that beyond this context; the leaderboard model lacks it and stays local to this one.
void MT_Binder::BindModels(Injector& injector)
{
    injector.BindSingleton<MT_IGameModel, MT_GameModel>().CrossContext();
    injector.BindSingleton<MT_ITournamentModel, MT_TournamentModel>().CrossContext();
    injector.BindSingleton<MT_ITournamentLeaderboardModel, MT_TournamentLeaderboardModel>();
    injector.BindSingleton<MT_IBoardModel, MT_BoardModel>().CrossContext();
    injector.BindSingleton<MT_IGameplayModel, MT_GameplayModel>().CrossContext();
}

// Each view type is paired with the mediator that the framework creates for it, so a new view with
// a mediator needs a line here.
void MT_Binder::BindViews(MediationBinder& mediation)
{
    mediation.Bind<MT_LobbyScreenView, MT_LobbyScreenMediator>();
    mediation.Bind<MT_TournamentListingView, MT_TournamentListingMediator>();
    mediation.Bind<MT_TournamentCardView, MT_TournamentCardMediator>();
    mediation.Bind<MT_TournamentDetailsPopupView, MT_TournamentDetailsPopupMediator>();
    mediation.Bind<MT_TournamentDetailsSharePopupView, MT_TournamentDetailsSharePopupMediator>();
    mediation.Bind<MT_LeaderboardUserEntryPopupView, MT_LeaderboardUserEntryPopupMediator>();
    mediation.Bind<MT_TournamentLeaderboardPopupView, MT_TournamentLeaderboardPopupMediator>();
    // The prize table is the shared one, in the game's colour.
    mediation.Bind<MT_TournamentWinnersPopupView, MT_TournamentWinnersPopupMediator>();
    mediation.Bind<MT_TournamentWinnerCellView, MT_TournamentWinnerCellMediator>();
    mediation.Bind<MT_GameoverScreenView, MT_GameoverScreenMediator>();
    mediation.Bind<MT_GameplayScreenView, MT_GameplayScreenMediator>();
    mediation.Bind<MT_GameHistoryCellView, MT_GameHistoryCellMediator>();
}

void MT_Binder::BindSignals(Injector& injector)
{
    // There has to be one instance, because the relay in OnStart dispatches on the same signals
    // that BindCommands attaches commands to.
    injector.BindSingleton<MT_GameSignals>().CrossContext();
}

void MT_Binder::OnStart()
{
    MVK_Binder::OnStart();
    using namespace MT_SocketConstants::MT_ResponseEndpoints;
    connection.Socket().IgnoreLogs(MVK_SocketConstants::MVK_ResponseEndpoints::USERS_COUNT);
    // Pairs a socket event with a signal by address, so the signals must live as long as the relay
    // uses them. ReconnectGame, for one, arrives as ReconnectTournament and starts
    // MT_ReconnectGameCommand.
    connection.Relay({
        {ReconnectGame, &gameSignals->ReconnectTournament},
        {TournamentTerminatedRes, &gameSignals->OnTournamentForceTerminated},
    });
}

// The signals are members of the injected object, so BindSignals has to have run and the object
// been injected before this is called.
void MT_Binder::BindCommands(CommandBinder& commands)
{
    commands.Bind<MT_TournamentDeeplinkResolverCommand>(gameSignals->GetTournamentById);
    commands.Bind<MT_TournamentLobbyCommand>(gameSignals->GetTournament);
    commands.Bind<MT_PlayTournamentCommand>(gameSignals->PlayTournament);
    commands.Bind<MT_TournamentLeaderboardRequestCommand>(gameSignals->GetTournamentLeaderboard);
    commands.Bind<MT_OpenGameCommand>(gameSignals->OpenGame);
    commands.Bind<MT_ReconnectGameCommand>(gameSignals->ReconnectTournament);
}

} // namespace ostrel::megatournament
