/*
 * Registers Ludo's models, signals, views and commands with the application's context and connects
 * its socket events to signals. Most of the work is passed on to the bindings of the feature
 * folders. Commands run when the signal they are bound to is dispatched, so a socket event can
 * start one by way of the relays set up in OnStart.
 */
#include "games/ludo/KDO_Binder.h"

#include "core/socket/MVK_SocketConstants.h"
#include "core/socket/MVK_SocketSignals.h"
#include "games/ludo/KDO_Bindings.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/KDO_Requests.h"
#include "games/ludo/match/ending/KDO_ResultCommands.h"
#include "games/ludo/match/model/KDO_GameplayModel.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"
#include "games/ludo/match/reconnection/KDO_ReconnectGameCommand.h"
#include "games/ludo/match/scene/KDO_SceneCommands.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_Binder::BindModels(Injector& injector)
{
    // Marked as cross-context because the match has a context of its own, whose mediators work
    // with these models too.
    injector.BindSingleton<KDO_IGameplayModel, KDO_GameplayModel>().CrossContext();
    injector.BindSingleton<KDO_IGameModel, KDO_GameModel>().CrossContext();
    KDO_TournamentBindings::BindModels(injector);
    injector.BindSingleton<KDO_IBoardModel, KDO_BoardModel>().CrossContext();
}

void KDO_Binder::BindViews(MediationBinder& mediation)
{
    // The board's and the chat's bindings are absent on purpose: they belong to the match's
    // context.
    KDO_LobbyBindings::BindViews(mediation);
    KDO_FooterBindings::BindViews(mediation);
    KDO_SearchBindings::BindViews(mediation);
    KDO_HudBindings::BindViews(mediation);
    KDO_ResultsBindings::BindViews(mediation);
    KDO_TournamentBindings::BindViews(mediation);
}

void KDO_Binder::BindSignals(Injector& injector)
{
    injector.BindSingleton<KDO_GameSignals>().CrossContext();
}

void KDO_Binder::BindCommands(CommandBinder& commands)
{
    // Both signal objects are dereferenced here, so they must be available before the commands are
    // bound.
    commands.Bind<KDO_ReconnectGameCommand>(socketSignals->KDO_ReconnectGame);
    commands.Bind<KDO_SendFindTableCommand>(gameSignals->FindTable);
    commands.Bind<KDO_OpenGameCommand>(gameSignals->OpenGame);
    commands.Bind<KDO_GameCompletedCommand>(gameSignals->RoundCompleted);
    commands.Bind<KDO_GameDiscardedCommand>(gameSignals->GameDiscarded);
    KDO_SearchBindings::BindCommands(commands, *gameSignals);
    KDO_HudBindings::BindCommands(commands, *gameSignals);
    KDO_TournamentBindings::BindCommands(commands, *gameSignals);
}

void KDO_Binder::OnStart()
{
    MVK_Binder::OnStart();
    connection.Socket().IgnoreLogs(MVK_SocketConstants::MVK_ResponseEndpoints::USERS_COUNT);
    connection.Relay(Relays());
}

QList<std::pair<QString, Signal<MVK_SocketVo>*>> KDO_Binder::Relays() const
{
    using namespace KDO_SocketConstants::KDO_ResponseEndpoints;
    // Pairs an endpoint with the signal that carries its payload on unchanged: TournamentUpdated,
    // for instance, goes out as RefreshTournamentUI. The pointers lead into the gameSignals
    // singleton, which has to outlive their use by the connection.
    return {
        {ReconnectJoinWaiting, &gameSignals->JoinWaitingReconnect},
        {TournamentTerminatedRes, &gameSignals->OnTournamentForceTerminated},
        {TournamentRoundWillStart, &gameSignals->JoinWaitingTournamentRound},
        {IgnoreTournamentRes, &gameSignals->IgnoreGameplay},
        {TournamentUpdated, &gameSignals->RefreshTournamentUI},
        {ReconnectTournamentRes, &gameSignals->ReconnectTournament},
        {TournamentWillStartRes, &gameSignals->TournamentWillStartNotification},
    };
}

} // namespace ostrel::ludo
