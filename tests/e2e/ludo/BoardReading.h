#pragma once

#include <QPointF>
#include <QString>

namespace ostrel::test {

/// The cell that a pawn of `ownerId` is drawn on, for a player who sits at `myPlayerId`. `point` is in squares from the
/// middle of the board, with y down. It knows the board's grid by itself, so that it can catch the client's mistakes.
QString CellAt(QPointF point, const QString& ownerId, const QString& myPlayerId);

} // namespace ostrel::test
