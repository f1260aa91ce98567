/*
 * Pairs the views of the match's board with their mediators and binds three signals to the
 * commands that place pawns and refresh cells.
 */
#include "games/ludo/KDO_Bindings.h"

#include "games/ludo/board/KDO_BoardMediators.h"
#include "games/ludo/board/KDO_GameInputMediator.h"
#include "games/ludo/board/KDO_PlacementCommands.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "platform/injection/Context.h"

namespace ostrel::ludo {

void KDO_BoardBindings::BindViews(MediationBinder& mediation)
{
    mediation.Bind<KDO_Player, KDO_PlayerMediator>();
    mediation.Bind<KDO_Cell, KDO_CellMediator>();
    mediation.Bind<KDO_BoardView, KDO_BoardMediator>();
    mediation.Bind<KDO_PlayerSeat, KDO_PlayerSeatMediator>();
    mediation.Bind<KDO_GameInput, KDO_GameInputMediator>();
}

void KDO_BoardBindings::BindCommands(CommandBinder& commands, KDO_GameSignals& gameSignals)
{
    // KDO_CellMediator dispatches this signal with the cell's ID whenever its pawn count changes,
    // which is how a cell gets refreshed.
    commands.Bind<KDO_RefreshCellCommand>(gameSignals.RefreshCell);
    commands.Bind<KDO_SetPlayerStartCellCommand>(gameSignals.SetPlayersStartCell);
    commands.Bind<KDO_SetPawnToCellCommand>(gameSignals.SetPawnStartCell);
}

} // namespace ostrel::ludo
