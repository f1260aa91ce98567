#pragma once

#include "games/common/board/pieces/BoardPlayer.h"
#include "games/common/board/pieces/PawnTrail.h"

#include <QQmlComponent>

namespace ostrel::games {

/// The board with all its cells, players and pawns. A game's board view holds one, and its seats beside it.
class Board : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoardBase)
    SCENE_REF(QQuickItem, boardImage)
    /// Carries every cell but the final home, and is turned.
    SCENE_REF(QQuickItem, cellsHolder)
    SCENE_REF(FinalHomeCell, home)
    SCENE_REF(QQuickItem, pawnReach)
    SCENE_LIST(BoardPlayer, players)
    /// Holds the marks that moving pawns leave.
    SCENE_REF(QQuickItem, trailHolder)
    SCENE_REF(QQmlComponent, trailTemplate)

public:
    using SceneObject::SceneObject;

    const QList<Ref<BoardCell>>& Cells() const { return cells; }
    /// Anticlockwise, by 90, 180 or 270 degrees; any other angle leaves the cells unturned.
    void TurnCells(int degrees);
    /// A mark of `trailTemplate`, a PawnTrail, that shrinks and fades by itself.
    void LeaveTrail(PawnColor color, QPointF worldPosition);

protected:
    void componentComplete() override;

private:
    void AddCell(BoardCell* cell);

    QList<Ref<BoardCell>> cells;
};

} // namespace ostrel::games
