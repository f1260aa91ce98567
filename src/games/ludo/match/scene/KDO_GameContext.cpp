/*
 * Wires the match's scene: models, then the mediators for its views, then the commands that run on
 * each game signal. The signals object comes from the injector, so commands bound here also answer
 * signals dispatched from elsewhere, such as SyncTable and CloseGame from the reconnect command.
 */
#include "games/ludo/match/scene/KDO_GameContext.h"

#include "games/ludo/KDO_Bindings.h"
#include "games/ludo/match/KDO_Requests.h"
#include "games/ludo/match/ending/KDO_LeaveCommands.h"
#include "games/ludo/match/ending/KDO_ResultCommands.h"
#include "games/ludo/match/queue/KDO_GameManagerMediator.h"
#include "games/ludo/match/reconnection/KDO_SyncTableCommand.h"
#include "games/ludo/match/scene/KDO_CreateTableCommand.h"
#include "games/ludo/match/scene/KDO_SceneCommands.h"
#include "games/ludo/match/turns/KDO_TurnCommands.h"

namespace ostrel::ludo {

void KDO_GameContext::SetUpBindings()
{
    KDO_ChatBindings::BindModels(*injector);
    BindViews();
    BindCommands();
}

void KDO_GameContext::BindViews()
{
    mediationBinder.Bind<KDO_GameManager, KDO_GameManagerMediator>();
    KDO_BoardBindings::BindViews(mediationBinder);
    KDO_ChatBindings::BindViews(mediationBinder);
}

void KDO_GameContext::BindCommands()
{
    auto& game = injector->Get<KDO_GameSignals>();
    // The order matters: KDO_SyncTableCommand returns early until KDO_CreateTableCommand has set
    // the start cells. KDO_OpenGameCommand dispatches StartGame once the board is initialised.
    commandBinder.Bind<KDO_CreateTableCommand, KDO_SyncTableCommand, KDO_SendReadyCommand>(game.StartGame);
    // The same command alone, for a reconnection that finds the scene open and its table already
    // laid out.
    commandBinder.Bind<KDO_SyncTableCommand>(game.SyncTable);
    commandBinder.Bind<KDO_CloseGameCommand>(game.CloseGame);

    commandBinder.Bind<KDO_RollDiceReqCommand>(game.SendRollDice);
    commandBinder.Bind<KDO_MovePawnReqCommand>(game.SendMovePawn);
    commandBinder.Bind<KDO_SkipTurnReqCommand>(game.SendSkipTurn);
    commandBinder.Bind<KDO_LeaveTableReqCommand>(game.SendLeaveTable);
    commandBinder.Bind<KDO_ChangeTableCommand>(game.ChangeTable);
    commandBinder.Bind<KDO_PlayerLeftQueryCommand>(game.CheckForPlayerLeftTable);

    commandBinder.Bind<KDO_NextResCommand>(game.Next);
    commandBinder.Bind<KDO_RollDiceResCommand>(game.RollDice);
    commandBinder.Bind<KDO_MovePawnResCommand>(game.MovePawn);
    commandBinder.Bind<KDO_LeaveTableResCommand>(game.LeaveTable);
    commandBinder.Bind<KDO_GameCompletedCommand>(game.GameCompleted);

    KDO_BoardBindings::BindCommands(commandBinder, game);
    KDO_ChatBindings::BindCommands(commandBinder, game);
}

} // namespace ostrel::ludo
