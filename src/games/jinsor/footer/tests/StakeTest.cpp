/*
 * Checks the stake arithmetic by itself, without a panel: how amounts are shown, how typed text
 * and chips are limited, and where a hold ends.
 */
#include "games/jinsor/footer/JNS_Stake.h"
#include "games/jinsor/protocol/JNS_ConfigResponseVo.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::jinsor {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Stake, ShowsWholeStakesWithoutDecimalsAndFractionsAsTheyAreSent)
{
    for (const auto& [amount, text] : {std::pair{1250.0, "1,250"}, {10.4, "10.40"}, {0.0, "0"}, {10.004, "10"}})
        EXPECT_EQ(JNS_Stake::Text(amount), text) << amount;
}

TEST(Stake, KeepsATypedStakeWithinTheLimitsInHundredths)
{
    // One case each for the upper limit, the lower limit, an empty field and rounding.
    for (const auto& [typed, stake] : {std::pair{"5000", 1000.0}, {"-5", 0.0}, {"", 0.0}, {"10.456", 10.46}})
        EXPECT_DOUBLE_EQ(JNS_Stake::Typed(typed, 1000), stake) << typed;
}

TEST(Stake, ChipsAddToTheFieldUpToTheLargestStake)
{
    EXPECT_DOUBLE_EQ(JNS_Stake::AddChip("100", "50", 1000), 150);
    EXPECT_DOUBLE_EQ(JNS_Stake::AddChip("990", "+ 50", 1000), 1000);
    // The field's thousands separator is read, and a chip that is no number adds nothing.
    EXPECT_DOUBLE_EQ(JNS_Stake::AddChip("1,200", "ten", 5000), 1200);
    EXPECT_THAT(JNS_Stake::Chips(QString("10,50,,100")), ElementsAre("10", "50", "", "100"));
    EXPECT_TRUE(JNS_Stake::Chips(std::nullopt).isEmpty());
}

TEST(Stake, HoldingStepsUntilALimitAndTakesTheConfiguredOnes)
{
    JNS_BetLimits limits;
    JNS_ConfigResponseVo config;
    // A limit of 0 counts as not set, so the default of 1000 stays, while the step becomes 0.5.
    config.maxBetAmount = 0;
    config.deltaBetAmount = 0.5;
    limits.Apply(config);
    EXPECT_EQ(limits.MIN_AMOUNT, 1);
    EXPECT_EQ(limits.MAX_AMOUNT, 1000);

    EXPECT_THAT(JNS_Stake::Plus(999, limits), Optional(999.5));
    EXPECT_THAT(JNS_Stake::Plus(999.7, limits), Optional(1000.0));
    EXPECT_EQ(JNS_Stake::Plus(1000, limits), std::nullopt);
    EXPECT_THAT(JNS_Stake::Minus(1, limits), Optional(0.5));
    // 0.5 is already under the minimum of 1, so the hold ends before it reaches 0.
    EXPECT_EQ(JNS_Stake::Minus(0.5, limits), std::nullopt);
}

} // namespace
} // namespace ostrel::jinsor
