/*
 * Checks the fee split and the duration texts on plain values, without a scene or server. The
 * split runs from a table of cases at a bonus share of 10 percent.
 */
#include "core/profile/MVK_WalletResponseVo.h"
#include "games/common/tournament/FeeBreakdown.h"
#include "games/common/tournament/TournamentTexts.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::games {

TEST(FeeBreakdown, TakesTheBonusShareThenMainThenWinnings)
{
    using testing::DoubleNear;
    // Wallets list main, winnings, bonus, and the expected split uses the same order. The second
    // case caps the bonus at 4, the third spends the wallet exactly despite rounding, and the
    // fourth holds 50 against a fee of 100.
    const struct {
        double fee;
        MVK_WalletResponseVo wallet;
        std::optional<FeeBreakdown> expected;
    } cases[] = {
        {100, {"50", "60", "30"}, FeeBreakdown{50, 40, 10}},
        {100, {"500", "0", "4"}, FeeBreakdown{96, 0, 4}},
        {0.8, {"0.1", "0.7", "0"}, FeeBreakdown{0.1, 0.7, 0}},
        {100, {"20", "30", "0"}, std::nullopt},
    };
    for (const auto& [fee, wallet, expected] : cases) {
        // The main balance differs in each case, so it tells which one failed.
        SCOPED_TRACE(wallet.main.toStdString());
        const auto split = FeeBreakdown::Of(fee, wallet, 10);
        // Stops before the expected value is read when only one side has a split.
        ASSERT_EQ(split.has_value(), expected.has_value());
        if (split) {
            EXPECT_THAT(*split,
                        testing::FieldsAre(DoubleNear(expected->fromMain, 1e-9), DoubleNear(expected->fromWin, 1e-9),
                                           DoubleNear(expected->fromBonus, 1e-9)));
        }
    }
}

TEST(TournamentTexts, ADurationCountsAllItsHours)
{
    const QString start = "2025-03-01T10:00:00.000Z";
    EXPECT_EQ(DurationText(start, "2025-03-01T10:05:00.000Z"), "05m");
    EXPECT_EQ(DurationText(start, "2025-03-01T12:05:00.000Z"), "2h 05m");
    // Past a day the hours keep counting: 24 and 2 make 26.
    EXPECT_EQ(DurationText(start, "2025-03-02T12:00:00.000Z"), "26h 00m");
    EXPECT_EQ(DurationText(start, "soon"), "");
}

} // namespace ostrel::games
