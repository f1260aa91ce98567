/*
 * Tests that a countdown ends in one step only, rounds its shown seconds up, and plays its cue at
 * the right seek.
 */
#include "games/common/countdown/Countdown.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

using testing::ElementsAre;

TEST(Countdown, EndsOnceAndShowsWholeSecondsRoundedUp)
{
    Countdown countdown;
    countdown.Start(4.2);
    EXPECT_EQ(countdown.ShownSeconds(), 5);
    EXPECT_FALSE(countdown.Advance(1));
    EXPECT_EQ(countdown.ShownSeconds(), 4);
    // Time away counts as a long frame.
    EXPECT_TRUE(countdown.Advance(10));
    EXPECT_FALSE(countdown.Advance(1));
    EXPECT_FALSE(countdown.IsRunning());

    countdown.Start(-1);
    EXPECT_FALSE(countdown.IsRunning());
}

TEST(Countdown, StartsItsCueOnceSoThatItEndsOnTheDeadline)
{
    QList<double> seeks;
    Countdown countdown;
    countdown.SetCue(5, [&seeks](double seek) { seeks.append(seek); });

    // 7 − 1.5 leaves 5.5, still above 5; one more second leaves 4.5, so the cue starts at 5 − 4.5
    // = 0.5, and the next step stays silent. Starting again at 3 plays it at 5 − 3 = 2.
    countdown.Start(7);
    countdown.Advance(1.5);
    countdown.Advance(1);
    countdown.Advance(1);
    countdown.Start(3);
    countdown.Advance(5);
    EXPECT_THAT(seeks, ElementsAre(0.5, 2));
}

} // namespace
} // namespace ostrel::games
