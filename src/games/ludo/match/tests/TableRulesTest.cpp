/*
 * Checks two pure rules of the table: who sits where as seen by one player, and how many points a
 * player's pawns are worth. Both take plain ids and positions, so no board or model is set up.
 */
#include "games/ludo/match/rules/KDO_TableRules.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::ludo {
namespace {

using enum KDO_PlayerColors;

TEST(Seating, PutsThePlayerAtTheBottomLeftAndTheOthersInTheirOrderAlongTheRing)
{
    // The ring runs PL1, PL3, PL2, PL4, and each case starts it at the player. The cells turn with
    // the seat, whereas the picture's angle stays the same for all four because the colour does.
    const struct {
        QString me;
        QStringList clockwise;
        int angle;
    } cases[] = {
        {"PL1", {"PL1", "PL3", "PL2", "PL4"}, 0},
        {"PL2", {"PL2", "PL4", "PL1", "PL3"}, 180},
        {"PL3", {"PL3", "PL2", "PL4", "PL1"}, 90},
        {"PL4", {"PL4", "PL1", "PL3", "PL2"}, 270},
    };
    for (const auto& [me, clockwise, angle] : cases) {
        const Seating seating = SeatingFor(me, Yellow).value();
        const QList<SeatPlace> expected{{clockwise[0], "LBSeat", Yellow},
                                        {clockwise[1], "LTSeat", Green},
                                        {clockwise[2], "RTSeat", Blue},
                                        {clockwise[3], "RBSeat", Red}};
        EXPECT_EQ(seating.places, expected) << qPrintable(me);
        EXPECT_EQ(seating.cellsAngle, angle);
        EXPECT_EQ(seating.pictureAngle, 180);
    }
    EXPECT_FALSE(SeatingFor("PL5", Blue));
}

TEST(FuriousScore, CountsStepsFromTheStartCellAndDoublesThoseHome)
{
    const QList<KDO_PawnPositionVo> positions{
        {"PW1-1", "Home"}, {"PW1-2", "H101"}, {"PW1-3", "1"},  {"PW1-4", "B100"},
        {"PW2-1", "2"},    {"PW2-2", "26"},   {"PW9-1", "10"}, {"PW3-1", "nowhere"},
    };
    // Home gives 112, twice its 56 steps; "H101" is step 51, the start cell "1" is step 0 and the
    // base costs one point, which makes 162.
    EXPECT_EQ(ScoreOf("PL1", positions), 112 + 51 + 0 - 1);
    EXPECT_EQ(ScoreOf("PL2", positions), 27) << "wraps round the ring; 26 is off its path";
    // PL3's cell is unknown and PL4 has no pawn listed; both score 0.
    EXPECT_EQ(ScoreOf("PL3", positions), 0);
    EXPECT_EQ(ScoreOf("PL4", positions), 0);
}

} // namespace
} // namespace ostrel::ludo
