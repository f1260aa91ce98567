/*
 * Checks the board's tables against hand-written squares, paths and offsets, then the turn timer
 * and the colour ramp. The board tests go through the public queries and turn centres back into
 * grid squares, so that expected values can be read off a drawn board. The timer is run in small
 * steps from start to end, as frames would do.
 */
#include "games/common/board/rules/BoardRules.h"

#include "games/common/board/seat/TurnTimer.h"
#include "support/Printers.h"

#include <QLineF>

namespace ostrel::games {
namespace {

using namespace BoardRules;

const QStringList AllPlayers{"PL1", "PL2", "PL3", "PL4"};

/// (column, row) from the top left.
QPointF SquareOf(const QString& cellId)
{
    // Undoes the scaling and the flip of the rows. An unknown id makes `value` throw, which fails
    // the test.
    const QPointF centre = CellCentre(cellId).value() / CellSide;
    return {7 + centre.x(), 7 - centre.y()};
}

TEST(BoardRules, EachPathGoesFromItsBaseRoundTheRingAndUpItsColumn)
{
    // For each player the base, the first and last ring cells, the first and last column cells,
    // and the end, at positions 0, 1, 51, 52, 56 and 57.
    const QList<QStringList> landmarks{
        {"B100", "1", "51", "H101", "H105", "Home"},
        {"B200", "27", "25", "H201", "H205", "Home"},
        {"B300", "14", "12", "H301", "H305", "Home"},
        {"B400", "40", "38", "H401", "H405", "Home"},
    };
    for (int player = 0; player < PlayerCount; ++player) {
        const QStringList path = PlayerPath(AllPlayers[player]);
        ASSERT_EQ(path.size(), 58);
        EXPECT_EQ(QStringList({path[0], path[1], path[51], path[52], path[56], path[57]}), landmarks[player]);
        // Leaves out the two jumps that are no single step: from the base to the start cell, and
        // from the column's last cell, two squares away, to "Home".
        for (int step = 2; step <= 56; ++step) {
            const double distance = QLineF(SquareOf(path[step - 1]), SquareOf(path[step])).length();
            // The upper limit lets in the diagonal steps of about 1.41 where the ring turns a
            // corner, as from "5" to "6".
            EXPECT_TRUE(distance >= 1 && distance < 1.5) << "no neighbour: " << qPrintable(path[step]);
        }
    }
    EXPECT_TRUE(PlayerPath("PL5").isEmpty());
}

TEST(BoardRules, CellsLieOnTheUsualGrid)
{
    // "6", "19", "31" and "45" lie in different quarters, so a wrong turn or direction shows up.
    const QList<std::pair<QString, QPointF>> squares{
        {"1", {6, 13}},       {"6", {5, 8}},    {"12", {0, 7}},    {"19", {6, 5}},        {"25", {7, 0}},
        {"31", {8, 5}},       {"37", {14, 6}},  {"45", {8, 9}},    {"52", {6, 14}},       {"H105", {7, 9}},
        {"H201", {7, 1}},     {"H301", {1, 7}}, {"H401", {13, 7}}, {"B100", {2.5, 11.5}}, {"B200", {11.5, 2.5}},
        {"B300", {2.5, 2.5}}, {"Home", {7, 7}},
    };
    for (const auto& [cellId, square] : squares)
        EXPECT_EQ(SquareOf(cellId), square) << qPrintable(cellId);
    EXPECT_FALSE(CellCentre("53"));
}

TEST(BoardRules, AMoveEntersAndLeavesTheCellsBetweenItsEnds)
{
    struct Case {
        QString player, from, to;
        QStringList entered, left;
    };
    // The second case wraps past 52 and the third turns into the column. The empty ones have a
    // target off the path, no move at all, a step back or an unknown player. "52" is not on the
    // first player's path, so the entered cells begin at the base while the left ones stay empty.
    const QList<Case> cases{
        {"PL1", "B100", "2", {"1", "2"}, {"B100", "1"}},
        {"PL2", "51", "2", {"52", "1", "2"}, {"51", "52", "1"}},
        {"PL1", "50", "H101", {"51", "H101"}, {"50", "51"}},
        {"PL1", "H104", "Home", {"H105", "Home"}, {"H104", "H105"}},
        {"PL3", "11", "13", {}, {}},
        {"PL1", "7", "7", {}, {}},
        {"PL1", "7", "B100", {}, {}},
        {"PL1", "52", "1", {"B100", "1"}, {}},
        {"nobody", "1", "2", {}, {}},
    };
    for (const Case& move : cases) {
        SCOPED_TRACE(qPrintable(move.player + " " + move.from + " to " + move.to));
        EXPECT_EQ(GetPath(move.player, move.from, move.to), move.entered);
        EXPECT_EQ(GetPreviousPath(move.player, move.from, move.to), move.left);
    }
}

TEST(BoardRules, TheCellsTellTheKindOfAMove)
{
    EXPECT_EQ(KindOfMove("PL2", "B200", "27"), MoveKind::FromBase);
    EXPECT_EQ(KindOfMove("PL2", "30", "B200"), MoveKind::KilledToBase);
    EXPECT_EQ(KindOfMove("PL2", "30", "27"), MoveKind::KilledToStart);
    // "27" is the second player's start cell, so for a pawn of the first it is a plain step.
    EXPECT_EQ(KindOfMove("PL1", "25", "27"), MoveKind::Walk);
    EXPECT_EQ(KindOfMove("PL1", "51", "H102"), MoveKind::Walk);
    EXPECT_EQ(KindOfMove("PL1", "H103", "Home"), MoveKind::ToFinalHome);

    EXPECT_EQ(OwnerOf("PW3-2"), "PL3");
    // "PW12-1" shows that the whole number is read, not just its first digit.
    for (const char* stranger : {"PW5-1", "PW12-1", "XX1-1", ""})
        EXPECT_EQ(OwnerOf(stranger), "") << stranger;
}

TEST(BoardRules, EveryPawnOfAStackHasItsOwnPlaceInsideTheCell)
{
    // Up to all 16 pawns in one cell, which covers the drawn layouts and the rows of four.
    for (int count = 1; count <= PlayerCount * PawnsPerPlayer; ++count) {
        const QList<QPointF> places = CellLayout(count).PawnsPositions;
        ASSERT_EQ(places.size(), count);
        for (const QPointF& place : places) {
            EXPECT_EQ(places.count(place), 1) << count;
            // Looks at the middle of each pawn, which must stay less than 35 from the cell's
            // centre on both axes.
            EXPECT_LT(std::max(std::abs(place.x()), std::abs(place.y())), CellSide / 2) << count;
        }
    }
}

TEST(BoardRules, PawnsAtHomeLineUpAlongTheirSeatsSide)
{
    struct Case {
        QString seat;
        QPointF anchor, firstOfFour;
    };
    for (const Case& expected : {Case{"LBSeat", {0, -70}, {-45, 0}}, Case{"RTSeat", {0, 70}, {45, 0}},
                                 Case{"LTSeat", {-70, 0}, {0, 45}}, Case{"RBSeat", {70, 0}, {0, -45}}}) {
        const HomeSide side = SideOfSeat(expected.seat).value();
        const QPointF end = expected.firstOfFour;
        EXPECT_EQ(HomeAnchor(side), expected.anchor);
        // The four lie 30 apart, so the inner two are at a third of the outer offset. The list
        // also fixes their order.
        EXPECT_EQ(HomeLayout(side, 4).PawnsPositions, QList<QPointF>({end, end / 3, -end / 3, -end}));
    }
    EXPECT_FALSE(SideOfSeat("Seat"));
}

TEST(TurnTimer, WarnsOnceAsTheLastThreeTenthsBegin)
{
    constexpr double frame = 0.01;
    for (const auto& [seconds, warnsAt] : {std::pair{60.0, 17.5}, {15.0, 4.5}, {10.0, 2.5}}) {
        TurnTimer timer(seconds);
        QList<double> warnings;
        while (timer.IsRunning()) {
            if (timer.Advance(frame))
                warnings << timer.Remaining();
        }
        ASSERT_EQ(warnings.size(), 1);
        // The warning comes on the call after the limit is passed, and `Remaining` is read with
        // that call's step taken off too, hence the few frames of tolerance.
        EXPECT_NEAR(warnings.first(), warnsAt, 3 * frame);
        EXPECT_TRUE(timer.IsTimeOut());
    }
    const TurnTimer overdue(-3);
    // A start below 0 is idle, not overdue: it neither runs nor counts as timed out.
    EXPECT_FALSE(overdue.IsRunning() || overdue.IsTimeOut() || overdue.IsQuick());
}

TEST(GradientColor, RunsThroughEvenlySpacedStopsAndHoldsItsEnds)
{
    const QList<QColor> stops{Qt::red, Qt::green, Qt::blue};
    // Shares outside 0 to 1 hold the end colours. The comparison by `rgb` works in steps of 8
    // bits, so tiny differences in the floats do not matter.
    for (const auto& [share, expected] :
         {std::pair{-1.0, QColor(Qt::red)}, std::pair{0.0, QColor(Qt::red)},
          std::pair{0.25, QColor::fromRgbF(0.5, 0.5, 0)}, std::pair{0.5, QColor(Qt::green)},
          std::pair{1.0, QColor(Qt::blue)}, std::pair{2.0, QColor(Qt::blue)}})
        EXPECT_EQ(GradientColor(stops, share).rgb(), expected.rgb()) << share;
    // With a single stop both neighbours are the same colour, whatever the share.
    EXPECT_EQ(GradientColor({Qt::red}, 0.7).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(GradientColor({}, 0.5).rgb(), QColor(Qt::white).rgb());
}

} // namespace
} // namespace ostrel::games
