/*
 * Checks the rules that decide what stands where and when at the table, without any view: seats
 * and colours by player number, the dice and skip buttons through a turn, and the steps of a dice
 * roll. The seat and colour rules are plain functions of their arguments. The buttons and the roll
 * keep state between calls, so the order of the calls in their tests matters.
 */
#include "games/snakesandladders/board/SNL_PawnColors.h"
#include "games/snakesandladders/seats/SNL_SeatRules.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::snakesandladders {
namespace {

using testing::ElementsAre;
using Next = SNL_DiceRoll::Next;

TEST(SnlSeats, PutsThePlayerAtTheBottomAndALoneOpponentAcross)
{
    // Lists the seat index of the player numbers 1 to 4, with -1 for a number that gets no seat.
    const auto seats = [](int me, int players) {
        QList<int> indexes;
        for (int number = 1; number <= 4; ++number)
            indexes.append(SeatIndexOf(number, me, players).value_or(-1));
        return indexes;
    };
    // Index 0 is the player's own seat. Turning alone would put opponent 2 at index 1, but with
    // two players it goes to 2.
    EXPECT_THAT(seats(1, 2), ElementsAre(0, 2, 2, 3));
    EXPECT_THAT(seats(2, 2), ElementsAre(2, 0, 2, 2));
    // Seats are counted on from the player: for 2, number 3 gets 1, number 4 gets 2 and number 1
    // wraps round to 3.
    EXPECT_THAT(seats(2, 4), ElementsAre(3, 0, 1, 2));
    EXPECT_THAT(seats(3, 0), ElementsAre(2, 3, 0, 1)) << "before the start the two-player rule does not apply";
    EXPECT_FALSE(SeatIndexOf(5, 1, 4));
    EXPECT_FALSE(SeatIndexOf(1, 0, 4));
}

TEST(SnlSeats, GivesThePlayerTheChosenColourAndTheOthersTheNext)
{
    constexpr int Red = 1;
    // The colour is the seat added to the chosen one, round after four: 1 + 3 = 4 gives 0.
    EXPECT_THAT((QList<int>{ColorOfSeat(0, Red), ColorOfSeat(1, Red), ColorOfSeat(2, Red), ColorOfSeat(3, Red)}),
                ElementsAre(1, 2, 3, 0));
}

TEST(SnlSeats, ANumberThatIsNoColourGivesNoPawnAndAWhiteBase)
{
    EXPECT_EQ(SNL_PawnColors::GetPawnBaseColor(3), games::SeatColorOf(games::PawnColor::Green));
    EXPECT_FALSE(SNL_PawnColors::GetPawnSprite(0).isEmpty());
    // The numbers just outside the valid range of 0 to 3.
    for (int number : {-1, 4}) {
        EXPECT_TRUE(SNL_PawnColors::GetPawnSprite(number).isEmpty()) << number;
        EXPECT_EQ(SNL_PawnColors::GetPawnBaseColor(number), QColor(Qt::white)) << number;
    }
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
    // One object goes through the rows in order, so a row also depends on those before it: after
    // SkipTapped the dice are still on from the RollTurn before, and RingRanOut turns them off.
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
    // No value has come yet, so the end of a cycle starts another; once 4 is set, the next end
    // shows it.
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
    // Stop shows the value without waiting for the cycle to end, and the reset after it clears the
    // 6 back to 0.
    EXPECT_EQ(roll.Stop(), Next::ShowValue);
    EXPECT_EQ(roll.Reset(), Next::ShowDefault);
    EXPECT_EQ(roll.Value(), 0);
}

} // namespace
} // namespace ostrel::snakesandladders
