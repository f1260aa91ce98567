#include "games/snakesandladders/seats/SNL_SeatRules.h"
#include "games/snakesandladders/tables/SeatedTableRules.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::snakesandladders {
namespace {

using games::TurnRing;
using testing::ElementsAre;
using Next = SNL_DiceRoll::Next;

TEST(SnlSeats, PutsThePlayerAtTheBottomAndALoneOpponentAcross)
{
    const auto seats = [](int me, int players) {
        QList<int> indexes;
        for (int number = 1; number <= 4; ++number)
            indexes.append(SeatIndexOf(number, me, players).value_or(-1));
        return indexes;
    };
    EXPECT_THAT(seats(1, 2), ElementsAre(0, 2, 2, 3));
    EXPECT_THAT(seats(2, 2), ElementsAre(2, 0, 2, 2));
    EXPECT_THAT(seats(2, 4), ElementsAre(3, 0, 1, 2));
    EXPECT_THAT(seats(3, 0), ElementsAre(2, 3, 0, 1)) << "before the start the two-player rule does not apply";
    EXPECT_FALSE(SeatIndexOf(5, 1, 4));
    EXPECT_FALSE(SeatIndexOf(1, 0, 4));
}

TEST(SnlSeats, GivesThePlayerTheChosenColourAndTheOthersTheNext)
{
    constexpr int Red = 1;
    EXPECT_THAT((QList<int>{ColorOfSeat(0, Red), ColorOfSeat(1, Red), ColorOfSeat(2, Red), ColorOfSeat(3, Red)}),
                ElementsAre(1, 2, 3, 0));
}

TEST(SnlTurnButtons, FollowTheTurnAsTheTableOfMomentsSays)
{
    using Moment = SNL_TurnButtons::Moment;
    const struct {
        Moment moment;
        bool isMine;
        bool dice;
        bool skip;
    } steps[] = {
        {Moment::GameStarted, false, false, false}, {Moment::RollTurn, true, true, true},
        {Moment::DiceTapped, false, false, false},  {Moment::MoveTurn, true, false, true},
        {Moment::OwnMove, false, false, false},     {Moment::RollTurn, false, false, false},
        {Moment::MoveTurn, false, false, false},    {Moment::RollTurn, true, true, true},
        {Moment::SkipTapped, false, true, false},   {Moment::RingRanOut, false, false, false},
    };
    SNL_TurnButtons buttons;
    for (const auto& [moment, isMine, dice, skip] : steps) {
        buttons.On(moment, isMine);
        EXPECT_EQ(std::pair(buttons.Dice(), buttons.Skip()), std::pair(dice, skip)) << int(moment);
    }
}

TEST(SnlDice, TumblesUntilTheValueAndNeverAfterAForcedStop)
{
    SNL_DiceRoll roll;
    roll.Begin();
    EXPECT_EQ(roll.CycleEnded(), Next::RollAgain);
    roll.SetValue(4);
    EXPECT_EQ(roll.CycleEnded(), Next::ShowValue);
    EXPECT_FALSE(roll.IsRolling());

    roll.Begin();
    roll.SetValue(0);
    EXPECT_EQ(roll.Reset(), Next::ShowDefault) << "a reset during an unanswered roll ends it";
    EXPECT_FALSE(roll.IsRolling());
    roll.Begin();
    roll.SetValue(6);
    EXPECT_EQ(roll.Stop(), Next::ShowValue);
    EXPECT_EQ(roll.Reset(), Next::ShowDefault);
    EXPECT_EQ(roll.Value(), 0);
}

TEST(SeatedTables, ReadsPlayerNumbersFromTheLastCharacter)
{
    EXPECT_THAT((QList<int>{games::PlayerNumberOf("PL3", "t"), games::PlayerNumberOf("PW2-1", "t"),
                            games::PlayerNumberOf("", "t"), games::PlayerNumberOf("PLx", "t")}),
                ElementsAre(3, 1, 0, 0));
}

TEST(SeatedTables, CountsDownMatchingInSecondsUpToAMinute)
{
    EXPECT_EQ(games::MatchingTimerTextOf(61).text, "01:01");
    EXPECT_FALSE(games::MatchingTimerTextOf(61).showsCaption);
    EXPECT_EQ(games::MatchingTimerTextOf(60).text, "60");
    EXPECT_TRUE(games::MatchingTimerTextOf(60).showsCaption);
}

TEST(SeatedTables, CountsMatchingDownInRoundedUpSecondsAndThenTheStart)
{
    using Message = games::MatchingCountdown::Message;
    games::MatchingCountdown countdown;
    countdown.SetMatchingTimeout(44.2);
    EXPECT_EQ(countdown.SecondsShown(), 45);
    EXPECT_FALSE(countdown.Update(30)) << "back from 30 seconds away";
    EXPECT_EQ(countdown.SecondsShown(), 15);
    EXPECT_TRUE(countdown.Update(16));
    EXPECT_EQ(countdown.Shown(), Message::MatchingOver);
    EXPECT_FALSE(countdown.Update(1)) << "idle until it is given a new time";

    countdown.SetGameStartTimeout(4.5);
    EXPECT_EQ(countdown.Shown(), Message::Starting);
    EXPECT_TRUE(countdown.Update(5));
    EXPECT_EQ(countdown.Shown(), Message::None) << "the start's end hides the message";
    countdown.StopMatching();
    EXPECT_FALSE(countdown.IsCounting());
}

TEST(SeatedTables, EmptiesTheRingOverTheTurnAndAtOnceWithoutTime)
{
    TurnRing ring;
    ring.Start(9.8);
    EXPECT_FALSE(ring.Advance(4.9));
    EXPECT_DOUBLE_EQ(ring.Fill(), 0.5);
    EXPECT_TRUE(ring.Advance(5));
    EXPECT_FALSE(ring.Advance(1)) << "once";
    ring.Start(0);
    EXPECT_TRUE(ring.Advance(0.016));
}

TEST(SeatedTables, CuesTheCountdownSoundFiveSecondsBeforeTheEnd)
{
    games::TurnCountdownCue cue;
    cue.Start(10);
    EXPECT_FALSE(cue.Advance(4.5));
    EXPECT_DOUBLE_EQ(cue.Advance(0.5).value(), 0) << "an exact crossing starts the clip at 0";
    EXPECT_FALSE(cue.Advance(1));
    cue.Start(9.8);
    EXPECT_NEAR(cue.Advance(5.3).value(), 0.5, 1e-9);
    cue.Start(4);
    EXPECT_FALSE(cue.Advance(1)) << "a turn that starts inside the last seconds is not announced";
}

TEST(SeatedTables, ShowsTheGameClockInMinutesAndSeconds)
{
    EXPECT_THAT((QStringList{games::GameClockText(95), games::GameClockText(5.9), games::GameClockText(-2)}),
                ElementsAre("1:35", "0:05", "0:00"));
}

} // namespace
} // namespace ostrel::snakesandladders
