/*
 * Sets up what lives as long as the game's scene: the context that pairs views with mediators and
 * signals with commands, and the manager bundle laid over the board. Socket events come in through
 * MT_GameManagerMediator, leave it as signals and reach the board through the commands bound here.
 */
#include "games/megatournament/game/scene/MT_GameRoot.h"

#include "games/megatournament/MT_GameSignals.h"
#include "games/megatournament/board/MT_BoardMediators.h"
#include "games/megatournament/board/MT_GameInputMediator.h"
#include "games/megatournament/entry/MT_TableRequests.h"
#include "games/megatournament/game/queue/MT_GameManagerMediator.h"
#include "games/megatournament/game/scene/MT_SceneCommands.h"
#include "games/megatournament/game/scene/MT_TableCommands.h"
#include "games/megatournament/game/turns/MT_TurnCommands.h"
#include "platform/scene/Stage.h"

namespace ostrel::megatournament {

// The parent injector is handed on, which is how BindCommands can fetch signals that this context
// does not create itself.
std::unique_ptr<Context> MT_GameRoot::CreateContext(std::shared_ptr<Injector> parent)
{
    return std::make_unique<MT_GameContext>(std::move(parent));
}

void MT_GameRoot::OnCreate()
{
    // Last of the children, so that what it shows lies over the board.
    Stage::Get().Instantiate("MT_GameManager_Bundle", this);
}

void MT_GameContext::SetUpBindings()
{
    BindViews();
    BindCommands();
}

void MT_GameContext::BindViews()
{
    mediationBinder.Bind<MT_Player, MT_PlayerMediator>();
    mediationBinder.Bind<MT_Cell, MT_CellMediator>();
    mediationBinder.Bind<MT_BoardView, MT_BoardMediator>();
    mediationBinder.Bind<MT_PlayerSeat, MT_PlayerSeatMediator>();
    mediationBinder.Bind<MT_GameManager, MT_GameManagerMediator>();
    mediationBinder.Bind<MT_GameInput, MT_GameInputMediator>();
}

// A signal without a binding here reaches only those that listen to it directly, so a new command
// needs its line in this list.
void MT_GameContext::BindCommands()
{
    auto& game = injector->Get<MT_GameSignals>();
    commandBinder.Bind<MT_RollDiceResCommand>(game.RollDice);
    commandBinder.Bind<MT_MovePawnResCommand>(game.MovePawn);
    commandBinder.Bind<MT_NextResCommand>(game.Next);
    commandBinder.Bind<MT_SkipTurnResCommand>(game.SkipTurn);
    commandBinder.Bind<MT_MovePawnReqCommand>(game.SendMovePawn);
    commandBinder.Bind<MT_RollDiceReqCommand>(game.SendRollDice);
    commandBinder.Bind<MT_SkipTurnReqCommand>(game.SendSkipTurn);
    commandBinder.Bind<MT_RefreshCellCommand>(game.RefreshCell);
    commandBinder.Bind<MT_LeaveTableReqCommand>(game.SendLeaveTable);
    commandBinder.Bind<MT_SetPlayerStartCellCommand>(game.SetPlayersStartCell);
    commandBinder.Bind<MT_SetPawnToCellCommand>(game.SetPawnStartCell);
    commandBinder.Bind<MT_CloseGameCommand>(game.CloseGame);
    // The order matters: the table is laid out first, and only then may the sync move its pawns to
    // a resumed state. A missing table makes the first command fail.
    commandBinder.Bind<MT_CreateTableCommand, MT_SendReadyCommand, MT_SyncTableCommand>(game.StartGame);
    // The sync also stands alone, to refresh a board that is already laid out without creating the
    // table again.
    commandBinder.Bind<MT_SyncTableCommand>(game.SyncTable);
}

} // namespace ostrel::megatournament
