/*
 * Builds the board's cells once its QML is complete. The final home and the base homes come from
 * the template; the others are made from the players' paths and placed by their ids.
 */
#include "games/common/board/Board.h"

#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"

namespace ostrel::games {
void Board::componentComplete()
{
    SceneObject::componentComplete();
    cells.append(home.Get());
    // Paths share cells, so ids already made are skipped and each cell exists once.
    QSet<QString> made{home->Id()};
    for (BoardPlayer* player : std::as_const(players)) {
        AddCell(player->PlayerBaseHome);
        made.insert(player->PlayerBaseHome->Id());
        for (const QString& id : BoardRules::PlayerPath(player->PlayerId)) {
            if (made.contains(id))
                continue;
            made.insert(id);
            auto* cell = new BoardCell(cellsHolder);
            // Named before AddCell, which looks up the centre by the cell's id.
            cell->setObjectName(id);
            cell->setSize({BoardRules::CellSide, BoardRules::CellSide});
            AddCell(cell);
        }
    }
}

void Board::AddCell(BoardCell* cell)
{
    Transform::SetLocalPosition(cell, BoardRules::CellCentre(cell->Id()).value());
    cells.append(cell);
}

void Board::TurnCells(int degrees)
{
    Transform::SetRotation(cellsHolder, degrees == 90 || degrees == 180 || degrees == 270 ? degrees : 0);
}

void Board::LeaveTrail(PawnColor color, QPointF worldPosition)
{
    Stage::Get().Instantiate<PawnTrail>(trailTemplate.Get(), trailHolder)->SetTrailData(color, worldPosition);
}

} // namespace ostrel::games
