/*
 * Checks how seats are numbered from their ids and turned so that the own seat comes first, with
 * empty strings for the free places.
 */
#include "games/common/tablekit/frame/Seating.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

using testing::ElementsAre;

TEST(Seating, PutsTheOwnSeatFirstAndTheOthersClockwiseByNumber)
{
    // With six seats PL5 is number 4, so PL1, number 0, lands at place (0 - 4 + 6) % 6 = 2.
    EXPECT_THAT(ArrangeSeats({"PL1", "PL2", "PL5", "PL6"}, "PL5", 6), ElementsAre("PL5", "PL6", "PL1", "PL2", "", ""));
    EXPECT_THAT(ArrangeSeats({"PL2", "PL1"}, "PL2", 2), ElementsAre("PL2", "PL1"));
    // A number past the seats, an id that names none, and no own seat (watching).
    EXPECT_THAT(ArrangeSeats({"PL1", "PL3", "bot", "PL0"}, "PL1", 2), ElementsAre("PL1", ""));
    EXPECT_THAT(ArrangeSeats({"PL2", "PL1"}, "", 3), ElementsAre("PL1", "PL2", ""));
}

TEST(Seating, KnowsNoPlaceForANumberWithoutASeat)
{
    EXPECT_EQ(RelativeSeat(2, 0, 4), 2);
    EXPECT_EQ(RelativeSeat(0, 3, 4), 3);
    EXPECT_EQ(RelativeSeat(0, 4, 4), std::nullopt);
    // Either number out of range gives no place, the own seat as well as the other.
    EXPECT_EQ(RelativeSeat(5, 0, 4), std::nullopt);
    EXPECT_EQ(RelativeSeat(0, 0, 0), std::nullopt);
    EXPECT_EQ(SeatNumber("PL6"), 5);
    EXPECT_EQ(SeatNumber("PLx"), std::nullopt);
    EXPECT_EQ(SeatNumber("P1"), std::nullopt);
}

} // namespace
} // namespace ostrel::games
