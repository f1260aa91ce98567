/*
 * Puts pawns on cells of the board and lays cells out again. The start-cell command places nothing
 * itself: it dispatches one signal per pawn, with the pawn's and the cell's id, while the other
 * two call the board model directly. Each command reads its argument from position 0 of the
 * signal's data.
 */
#include "games/ludo/board/KDO_PlacementCommands.h"

#include "core/signals/MVK_SignalDataParser.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"

namespace ostrel::ludo {

void KDO_SetPlayerStartCellCommand::Execute()
{
    const auto starts = MVK_SignalDataParser::Parse<KDO_PlayerStartCellResVo>(data, 0);
    MVK_Debug::Log("<SetPlayerStartCellCommand/Execute> " + ToJson(starts));
    for (const KDO_PlayerStartCellVo& start : starts.startCells) {
        const KDO_Player* player = boardModel->FindPlayer(start.playerId);
        if (!player) {
            LogError("Execute", "Unknown player '{0}'", start.playerId);
            // An unknown player is logged and skipped, so the players after it in the list are
            // still handled.
            continue;
        }
        for (const KDO_Pawn* pawn : player->pawns)
            gameSignals->SetPawnStartCell.Dispatch({pawn->Id(), start.cellId});
    }
}

void KDO_SetPawnToCellCommand::Execute()
{
    const auto place = MVK_SignalDataParser::Parse<KDO_PawnToCellVo>(data, 0);
    MVK_Debug::Log("<SetPawnToCellCommand/Execute> " + ToJson(place));
    // A false result does not tell which id was unknown, so the log names both.
    if (!boardModel->PlacePawn(place.pawnId, place.cellId))
        LogError("Execute", "Unknown pawn '{0}' or cell '{1}'", place.pawnId, place.cellId);
}

void KDO_RefreshCellCommand::Execute()
{
    boardModel->RefreshCell(MVK_SignalDataParser::Parse<QString>(data, 0));
}

} // namespace ostrel::ludo
