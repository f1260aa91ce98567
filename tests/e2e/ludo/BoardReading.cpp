/*
 * Works out which cell a point on the drawn board belongs to, and waits for a board to match. Only
 * the bottom left quarter is described; the point is turned through the other three until it falls
 * into it. Ring cells, home columns, bases and the home triangles are told apart there by their
 * squares, and the owner of the quarter gives the cell its number or name.
 */
#include "e2e/ludo/BoardReading.h"

#include "driver/DriverError.h"

#include <QList>
#include <QStringList>

namespace ostrel::test {
namespace {

const QStringList Clockwise{"PL1", "PL3", "PL2", "PL4"};
/// The quarter of the ring that begins on the start cell at the bottom left. The others are it, turned.
const QList<QPoint> Quarter{{-1, 6}, {-1, 5}, {-1, 4}, {-1, 3}, {-1, 2}, {-2, 1}, {-3, 1},
                            {-4, 1}, {-5, 1}, {-6, 1}, {-7, 1}, {-7, 0}, {-7, -1}};
constexpr int OutermostHomeRow = 6;
constexpr int InnermostHomeRow = 2;

/// Empty unless the point lies in the bottom left quarter, which belongs to the player of this index.
QString CellInQuarter(QPointF point, qsizetype playerIndex, const QString& ownerId)
{
    const QString player = Clockwise[playerIndex];
    const QPoint square = point.toPoint();
    if (const qsizetype step = Quarter.indexOf(square); step >= 0)
        return QString::number(playerIndex * Quarter.size() + step + 1);
    if (square.x() < -1 && square.y() > 1)
        return QString("B") + player.back() + "00";
    if (square.x() == 0 && square.y() >= InnermostHomeRow && square.y() <= OutermostHomeRow)
        return QString("H") + player.back() + '0' + QString::number(OutermostHomeRow + 1 - square.y());
    // Uses the exact point, as the triangles meet on diagonals that rounding would blur.
    if (square.y() < InnermostHomeRow && point.y() > qAbs(point.x()))
        return player == ownerId ? "Home" : "the home of " + player;
    return {};
}

} // namespace

QString CellAt(QPointF point, const QString& ownerId, const QString& myPlayerId)
{
    const qsizetype mine = Clockwise.indexOf(myPlayerId);
    for (qsizetype turns = 0; mine >= 0 && turns < Clockwise.size(); ++turns) {
        if (const QString cell = CellInQuarter(point, (mine + turns) % Clockwise.size(), ownerId); !cell.isEmpty())
            return cell;
        // A quarter turn brings the next player's area to the bottom left. Seen by PL1, (-6, -1)
        // becomes (-1, 6), the first step of PL3: 1 * 13 + 0 + 1 = cell 14.
        point = {point.y(), -point.x()};
    }
    return "nowhere";
}

void WaitUntilMatches(const std::function<testing::AssertionResult()>& matches, const std::function<void(double)>& step,
                      double seconds, std::source_location where)
{
    constexpr double SecondsPerLook = 0.1;
    for (double waited = 0; waited < seconds && !matches(); waited += SecondsPerLook)
        step(SecondsPerLook);
    // Looks once more, so that the last step still counts and the message tells the final
    // difference.
    if (const testing::AssertionResult result = matches(); !result)
        throw DriverError(QString("The board did not come to match at %1:%2: %3")
                              .arg(where.file_name(), QString::number(where.line()), result.message()));
}

} // namespace ostrel::test
