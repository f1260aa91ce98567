/*
 * Wires up the tournament part of the game: which class answers for each model interface, which
 * mediator drives each view, and which command runs on each signal. The three functions only
 * register pairs on the binders handed to them and keep no state. At run time a mediator
 * dispatches a signal of KDO_GameSignals, the command bound to it here does the work, and the
 * outcome reaches the mediators through other signals or through the models.
 */
#include "games/ludo/KDO_Bindings.h"

#include "core/backend/MVK_BackendResponseVo.h"
#include "games/ludo/match/reconnection/KDO_SyncTableCommand.h"
#include "games/ludo/tournament/details/KDO_TournamentDetailsPopupMediator.h"
#include "games/ludo/tournament/details/KDO_TournamentDetailsSharePopup.h"
#include "games/ludo/tournament/details/KDO_TournamentWinners.h"
#include "games/ludo/tournament/ending/KDO_TournamentCompletionCommands.h"
#include "games/ludo/tournament/ending/KDO_TournamentEndScreens.h"
#include "games/ludo/tournament/leaderboard/KDO_TournamentLeaderboardPopupMediator.h"
#include "games/ludo/tournament/leaderboard/KDO_TournamentResultPopup.h"
#include "games/ludo/tournament/list/KDO_TournamentLobbyMediators.h"
#include "games/ludo/tournament/list/KDO_TournamentLobbyScreenView.h"
#include "games/ludo/tournament/model/KDO_TournamentLeaderboardModel.h"
#include "games/ludo/tournament/requests/KDO_TournamentRequests.h"
#include "games/ludo/tournament/rounds/KDO_BingoScreen.h"
#include "games/ludo/tournament/rounds/KDO_TournamentEventCommands.h"
#include "games/ludo/tournament/rounds/KDO_TournamentReconnectCommands.h"
#include "games/ludo/tournament/rounds/KDO_TournamentRoundWaitingScreenMediator.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo::KDO_TournamentBindings {

// Clients inject the interfaces on the left, so an implementation can be exchanged here alone.
// Being singletons, the models carry state from one screen or command to the next, such as the
// selected tournament.
void BindModels(Injector& injector)
{
    injector.BindSingleton<KDO_ITournamentModel, KDO_TournamentModel>().CrossContext();
    injector.BindSingleton<KDO_ITournamentResultModel, KDO_TournamentResultModel>();
    injector.BindSingleton<KDO_ITournamentLeaderboardModel, KDO_TournamentLeaderboardModel>();
}

// A mediator reaches its view through a ViewOf member, so the view type paired here has to match
// the one the mediator declares.
void BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_TournamentLobbyScreenView, KDO_TournamentLobbyScreenMediator>();
    mediation.Bind<KDO_TournamentCardView, KDO_TournamentCardMediator>();
    mediation.Bind<KDO_TournamentDetailsPopupView, KDO_TournamentDetailsPopupMediator>();
    mediation.Bind<KDO_TournamentDetailsSharePopupView, KDO_TournamentDetailsSharePopupMediator>();
    mediation.Bind<KDO_TournamentWinnersPopupView, KDO_TournamentWinnersPopupMediator>();
    mediation.Bind<KDO_TournamentLeaderboardPopupView, KDO_TournamentLeaderboardPopupMediator>();
    mediation.Bind<KDO_TournamentResultPopupView, KDO_TournamentResultPopupMediator>();
    mediation.Bind<KDO_TournamentRoundWaitingScreenView, KDO_TournamentRoundWaitingScreenMediator>();
    mediation.Bind<KDO_BingoScreenView, KDO_BingoScreenMediator>();
    mediation.Bind<KDO_TournamentWinningScreenView, KDO_TournamentWinningScreenMediator>();
    mediation.Bind<KDO_TournamentLostScreenView, KDO_TournamentLostScreenMediator>();
}

// The signals must outlive these bindings, as they are taken by reference from the caller's
// KDO_GameSignals.
void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals)
{
    // A request and its answer travel on different signals. The details popup, for example,
    // dispatches GetUserTournamentStatus or SetJoinTournament with a tournament id and hears back
    // on RefreshUserTournamentStatus or GetJoinedTournament.
    commands.Bind<KDO_TournamentLobbyCommand>(gameSignals.GetTournament);
    commands.Bind<KDO_UserTournamentStatusCommand>(gameSignals.GetUserTournamentStatus);
    commands.Bind<KDO_TournamentDetailsCommand>(gameSignals.SetJoinTournament);
    commands.Bind<KDO_TournamentResultCommand>(gameSignals.GetFinishedTournamentResult);
    commands.Bind<KDO_TournamentLeaderboardRequestCommand>(gameSignals.GetTournamentLeaderboard);
    commands.Bind<KDO_TournamentMyRankCommand>(gameSignals.GetTournamentMyRank);
    commands.Bind<KDO_TournamentGetRoundDeatilsCommand>(gameSignals.GetTournamentRound);

    commands.Bind<KDO_TournamentWillStartResCommand>(gameSignals.TournamentWillStartNotification);
    commands.Bind<KDO_TournamentRoundWillStartCommand>(gameSignals.JoinWaitingTournamentRound);
    // Mediators listen to this same signal directly to leave their screens, so the command is not
    // its only receiver.
    commands.Bind<KDO_TournamentTerminatedCommand>(gameSignals.OnTournamentForceTerminated);
    commands.Bind<KDO_IgnoreTournamentCommand>(gameSignals.IgnoreGameplay);
    // These three hand over to one another: the first waits briefly for a socket event, then
    // dispatches the signal of the second, which asks the backend; cancelling there dispatches the
    // third. Arguments are parsed by position, round number first, so a dispatch must keep that
    // order.
    commands.Bind<KDO_CheckTournamentCompleteStatusCommand>(gameSignals.GetTournamentCompleteStatus);
    commands.Bind<KDO_GetStatusViaAPI>(gameSignals.GetTournamentCompleteStatusViaAPI);
    commands.Bind<KDO_AwaitTournamentVerdictCommand>(gameSignals.AwaitTournamentVerdict);

    // One signal starts three commands. The details popup listens to it as well, to end the busy
    // state of its Play button.
    commands.Bind<KDO_TournamentReconnectCommand, KDO_CheckIfTournamentPlayingCommand, KDO_SyncTableCommand>(
        gameSignals.ReconnectTournament);
    commands.Bind<KDO_TournamentForceReconnectCommand>(gameSignals.ForcedJoinTournament);
}

} // namespace ostrel::ludo::KDO_TournamentBindings
