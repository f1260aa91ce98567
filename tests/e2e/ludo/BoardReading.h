#pragma once

#include <gtest/gtest.h>

#include <QPointF>
#include <QString>

#include <functional>
#include <source_location>

namespace ostrel::test {

/// The cell that a pawn of `ownerId` is drawn on, for a player who sits at `myPlayerId`. `point` is in squares from the
/// middle of the board, with y down. It knows the board's grid by itself, so that it can catch the client's mistakes.
QString CellAt(QPointF point, const QString& ownerId, const QString& myPlayerId);

/// Steps the application by `step` until `matches` holds, for at most `seconds`; else throws what still differs,
/// naming the test's line `where`.
void WaitUntilMatches(const std::function<testing::AssertionResult()>& matches, const std::function<void(double)>& step,
                      double seconds, std::source_location where);

} // namespace ostrel::test
