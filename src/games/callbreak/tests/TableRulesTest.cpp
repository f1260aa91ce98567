/*
 * Checks the arithmetic and the texts behind a callbreak table. The rules are free functions from
 * plain values to results, so no stage, clock or fixture is needed, and the expected numbers can
 * be worked out by hand. The longest test replays a whole deal frame by frame to hold
 * DealViewsAtOnce against the views really in use.
 */
#include "games/callbreak/rules/TKO_TableRules.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ostrel::callbreak::TKO_TableRules {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(CallbreakSeats, PutTheOwnPlayerFirstAndTheOthersInNumberOrder)
{
    const QStringList all{"PL1", "PL2", "PL3", "PL4"};
    // Counts up from the own number and wraps after 4: 3, 4, 1, 2.
    EXPECT_THAT(SeatOrder(all, "PL3"), ElementsAre("PL3", "PL4", "PL1", "PL2"));
    EXPECT_THAT(SeatOrder(all, "PL1"), ElementsAre("PL1", "PL2", "PL3", "PL4"));
    // From PL2 the places stand for 2, 3, 4 and 1. PL4 takes the third, the unknown PL9 and the
    // empty id are dropped, and places without a player stay empty.
    EXPECT_THAT(SeatOrder({"PL4", "PL2", "PL9", ""}, "PL2"), ElementsAre("PL2", "", "PL4", ""));
    EXPECT_EQ(GetIndexRelativeToId("PL5"), -1);
}

TEST(CallbreakHand, FansAFullHandNoWiderThanItsLimit)
{
    const QList<CardPlace> fan = FanPlaces(13, 1000, 8, 10);
    ASSERT_EQ(fan.size(), 13);
    // Thirteen cards at the full 8 degrees would reach 48 to each side. They are packed to about
    // 7.69 a step, and six steps make 46.15.
    EXPECT_THAT(fan.first().angle, DoubleNear(46.15, 0.01));
    EXPECT_THAT(fan.last().angle, DoubleNear(-46.15, 0.01));
    EXPECT_THAT(fan[6].angle, DoubleNear(0, 1e-9));
    EXPECT_LT(fan.first().position.x(), 0);
    EXPECT_THAT(fan[6].position.y(), DoubleNear(1000, 1e-9));
    // Three cards fit, so they keep the whole 8 degrees between neighbours.
    EXPECT_THAT(FanPlaces(3, 1000, 8, 10)[0].angle, DoubleNear(8, 1e-9));

    QList<double> xs;
    for (const CardPlace& place : RowPlaces(13, 0, 40, 0))
        xs.append(place.position.x());
    EXPECT_EQ(xs.first(), -220);
    EXPECT_EQ(xs[1], -180);
    EXPECT_EQ(xs.last(), 260);
}

TEST(CallbreakHand, TakesSurplusSlotsFromBothEnds)
{
    EXPECT_EQ(SlotsInUse(13, 13), std::pair(0, 13));
    // Half the surplus, rounded down, comes off the front: of one slot none, of three slots one. A
    // count above the slots is capped at them.
    EXPECT_EQ(SlotsInUse(12, 11), std::pair(0, 11));
    EXPECT_EQ(SlotsInUse(13, 10), std::pair(1, 10));
    EXPECT_EQ(SlotsInUse(13, 0), std::pair(6, 0));
    EXPECT_EQ(SlotsInUse(13, 20), std::pair(0, 13));
}

TEST(CallbreakHand, PlaysACardLetGoFarEnoughAndHigher)
{
    const QPointF start(10, 20);
    // Two conditions: at least 150 from the start, and an end higher up, where y grows upwards.
    // The slanted drag of (120, 100) is about 156 long and passes.
    EXPECT_TRUE(IsPlayedByDrag(start, start + QPointF(0, 150)));
    EXPECT_FALSE(IsPlayedByDrag(start, start + QPointF(0, 149)));
    EXPECT_FALSE(IsPlayedByDrag(start, start + QPointF(300, 0)));
    EXPECT_FALSE(IsPlayedByDrag(start, start + QPointF(0, -300)));
    EXPECT_TRUE(IsPlayedByDrag(start, start + QPointF(120, 100)));
}

TEST(CallbreakTiming, SpendsTheDealAndTheCollectionAsTheServerAllows)
{
    const DealTiming deal = DealTimingFor(10, 4, 13);
    EXPECT_EQ(deal.budget, 9);
    EXPECT_EQ(deal.flight, 3);
    // With 9 seconds the step is about 0.115. The last of 52 cards starts at 5.88 and lands at
    // 8.88, within the budget.
    EXPECT_THAT(deal.step, DoubleNear(9.0 / 52 / 1.5, 1e-12));
    // Too short a time to hold a second back is spent whole, and a negative one becomes 0.
    EXPECT_EQ(DealTimingFor(0.5, 4, 13).budget, 0.5);
    EXPECT_EQ(DealTimingFor(-2, 4, 13).budget, 0);
    // No cards must give a step of 0 and not a division by zero.
    EXPECT_EQ(DealTimingFor(3, 4, 0).step, 0);

    // Played frame by frame, each card starting at its step and going back a frame after it lands, unless it is the
    // own: the table never holds more views than the bound, and the bound is not far above what it holds.
    for (const double seconds : {1.5, 2.0, 3.7, 10.0}) {
        const DealTiming timing = DealTimingFor(seconds, 4, 13);
        int most = 0;
        // Goes a second past the budget, so that the last cards' landing and return are counted
        // too.
        for (double now = 0; now < timing.budget + 1; now += 1.0 / 60) {
            int held = 0;
            for (int card = 0; card < 52; ++card) {
                const double start = card * timing.step;
                // Cards go round the four seats in turn, so every fourth one is the own and stays
                // on the table.
                const bool own = card % 4 == 0;
                held += start <= now && (own || now < start + timing.flight + 1.0 / 60);
            }
            most = std::max(most, held);
        }
        SCOPED_TRACE(seconds);
        EXPECT_LE(most, DealViewsAtOnce(4, 13));
        EXPECT_GE(most + 4, DealViewsAtOnce(4, 13));
    }
    EXPECT_EQ(DealViewsAtOnce(4, 0), 0);

    const Collection trick = CollectionFor(5);
    EXPECT_EQ(trick.flight, 1);
    EXPECT_TRUE(trick.resets);
    EXPECT_THAT(trick.pulseAt, DoubleNear(0.7, 1e-12));
    EXPECT_FALSE(CollectionFor(-1).resets);
    EXPECT_LT(CollectionFor(0).pulseAt, 0);
}

TEST(CallbreakTiming, StartsTheCountdownSoundOnTheRoundedSecond)
{
    // Starts only below 5 seconds, and 0 means no sound. Halves round to the even second: 2.5
    // gives 2 and 3.5 gives 4.
    const QList<std::pair<double, int>> cases{{19, 0}, {5, 0}, {4.9, 5}, {4.4, 4}, {2.5, 2}, {3.5, 4}, {0.4, 0}};
    for (const auto& [left, second] : cases)
        EXPECT_EQ(CountdownSecond(left), second) << left;
}

TEST(CallbreakChat, NumbersTheEmojiGridAndChecksMessages)
{
    EXPECT_EQ(EmojiRows(4), 5);
    EXPECT_EQ(EmojiRows(5), 4);
    // Numbers start at 1: row 4, column 3 of 4 columns is 4 * 4 + 3 + 1 = 20, the last emoji. With
    // 5 columns the sum is 24, past the end, and gives 0.
    EXPECT_EQ(EmojiAt(4, 3, 4), 20);
    EXPECT_EQ(EmojiAt(4, 3, 5), 0);
    EXPECT_EQ(EmojiAt(0, 5, 5), 0);
    EXPECT_EQ(MessageIndex("3", 5), 3);
    EXPECT_EQ(MessageIndex("7", 5), -1);
    EXPECT_EQ(MessageIndex("x", 5), -1);
    EXPECT_EQ(MessageIndex("-1", 5), -1);
}

TEST(CallbreakOverlays, SayTheRoundThenTheSecondsToItsStart)
{
    EXPECT_EQ(RoundMessage("Round", 2, "starts in", "4", "seconds"), "Round 2 starts in \n4 seconds");
}

TEST(CallbreakSeatTexts, EscapeWhatTheServerSent)
{
    EXPECT_EQ(HandText(3, 5), "3/5");
    EXPECT_EQ(PointsText("12.3"), "PTS: <color=#FFD62C>12.3</color>");
    EXPECT_NE(PointsText("<b>"), "PTS: <color=#FFD62C><b></color>");
}

} // namespace
} // namespace ostrel::callbreak::TKO_TableRules
