#include "games/ludo/tournament/KDO_TournamentBindings.h"

#include "games/ludo/match/reconnection/KDO_SyncTableCommand.h"
#include "games/ludo/tournament/model/KDO_TournamentLeaderboardModel.h"
#include "games/ludo/tournament/rounds/KDO_TournamentReconnectCommands.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo::KDO_TournamentBindings {

void BindModels(Injector& injector)
{
    injector.BindSingleton<KDO_ITournamentModel, KDO_TournamentModel>().CrossContext();
    injector.BindSingleton<KDO_ITournamentResultModel, KDO_TournamentResultModel>();
    injector.BindSingleton<KDO_ITournamentLeaderboardModel, KDO_TournamentLeaderboardModel>();
}

void BindViews([[maybe_unused]] MediationBinder& mediation) { }

void BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals)
{
    commands.Bind<KDO_TournamentReconnectCommand, KDO_CheckIfTournamentPlayingCommand, KDO_SyncTableCommand>(
        gameSignals.ReconnectTournament);
    commands.Bind<KDO_TournamentForceReconnectCommand>(gameSignals.ForcedJoinTournament);
}

} // namespace ostrel::ludo::KDO_TournamentBindings
