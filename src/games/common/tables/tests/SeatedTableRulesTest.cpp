/*
 * Checks the table rules by passing elapsed seconds in directly, so no test waits for real time.
 * The cases sit mostly on the edges: a minute exactly, steps past the end, and turns with no time
 * or too little.
 */
#include "games/common/tables/SeatedTableRules.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

using testing::ElementsAre;

TEST(SeatedTables, ReadsPlayerNumbersFromTheLastCharacter)
{
    // "PW2-1" gives 1 and not 2, as only the last character counts; the last two ids take the two
    // separate ways to 0.
    EXPECT_THAT((QList<int>{PlayerNumberOf("PL3", "t"), PlayerNumberOf("PW2-1", "t"), PlayerNumberOf("", "t"),
                            PlayerNumberOf("PLx", "t")}),
                ElementsAre(3, 1, 0, 0));
}

TEST(SeatedTables, CountsDownMatchingInSecondsUpToAMinute)
{
    EXPECT_EQ(MatchingTimerTextOf(61).text, "01:01");
    EXPECT_FALSE(MatchingTimerTextOf(61).showsCaption);
    // 60 is the last value in plain seconds; 61 above is the first with a colon.
    EXPECT_EQ(MatchingTimerTextOf(60).text, "60");
    EXPECT_TRUE(MatchingTimerTextOf(60).showsCaption);
    EXPECT_FALSE(MatchingTimerTextOf(60).isOneSecond);
    EXPECT_TRUE(MatchingTimerTextOf(1).isOneSecond);
}

TEST(SeatedTables, CountsMatchingDownInRoundedUpSecondsAndThenTheStart)
{
    using Message = MatchingCountdown::Message;
    MatchingCountdown countdown;
    countdown.SetMatchingTimeout(44.2);
    EXPECT_EQ(countdown.SecondsShown(), 45);
    EXPECT_FALSE(countdown.Update(30)) << "back from 30 seconds away";
    EXPECT_EQ(countdown.SecondsShown(), 15);
    // Only 15 seconds are left, so a step beyond the end must still report it.
    EXPECT_TRUE(countdown.Update(16));
    EXPECT_EQ(countdown.Shown(), Message::MatchingOver);
    EXPECT_FALSE(countdown.Update(1)) << "idle until it is given a new time";

    countdown.SetGameStartTimeout(4.5);
    EXPECT_EQ(countdown.Shown(), Message::Starting);
    // 4.5 was rounded up to 5, so this step lands exactly on 0.
    EXPECT_TRUE(countdown.Update(5));
    EXPECT_EQ(countdown.Shown(), Message::None) << "the start's end hides the message";
    // The countdown has already run out here, so stopping an idle one must do no harm.
    countdown.StopMatching();
    EXPECT_FALSE(countdown.IsCounting());
}

TEST(SeatedTables, EmptiesTheRingOverTheTurnAndAtOnceWithoutTime)
{
    TurnRing ring;
    ring.Start(9.8);
    EXPECT_FALSE(ring.Advance(4.9));
    EXPECT_DOUBLE_EQ(ring.Fill(), 0.5);
    // 4.9 seconds are left, and the step of 5 passes them.
    EXPECT_TRUE(ring.Advance(5));
    EXPECT_FALSE(ring.Advance(1)) << "once";
    ring.Start(0);
    EXPECT_TRUE(ring.Advance(0.016));
}

TEST(SeatedTables, CuesTheCountdownSoundFiveSecondsBeforeTheEnd)
{
    TurnCountdownCue cue;
    cue.Start(10);
    // Leaves 5.5 seconds, still ahead of the cue.
    EXPECT_FALSE(cue.Advance(4.5));
    EXPECT_DOUBLE_EQ(cue.Advance(0.5).value(), 0) << "an exact crossing starts the clip at 0";
    EXPECT_FALSE(cue.Advance(1));
    cue.Start(9.8);
    // 4.5 seconds are left, half a second past the cue; the tolerance absorbs floating-point
    // error.
    EXPECT_NEAR(cue.Advance(5.3).value(), 0.5, 1e-9);
    cue.Start(4);
    EXPECT_FALSE(cue.Advance(1)) << "a turn that starts inside the last seconds is not announced";
}

TEST(SeatedTables, ShowsTheGameClockInMinutesAndSeconds)
{
    // One time above a minute, one with a fraction to drop, and one already over.
    EXPECT_THAT((QStringList{GameClockText(95), GameClockText(5.9), GameClockText(-2)}),
                ElementsAre("1:35", "0:05", "0:00"));
}

} // namespace
} // namespace ostrel::games
