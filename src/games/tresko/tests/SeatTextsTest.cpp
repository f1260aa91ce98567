/*
 * Checks the texts and colours shown at a seat and the geometry of the side show bar, all as plain
 * functions called without a scene.
 */
#include "games/tresko/seats/TRO_SeatTexts.h"
#include "games/tresko/sideshow/TRO_SideshowGeometry.h"
#include "platform/json/JsonFields.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(TreskoSeat, NamesAndHandsFromTheServerAreShownAsWritten)
{
    MVK_PlayerInfoVo info;
    info.name = "<color=red>Ravi</color>";
    // The name's tags must not survive as markup, while the text's own size tag around the amount
    // must.
    const QString text = PlayerInfoText(info, "₹ 50.00");
    EXPECT_THAT(text.toStdString(), Not(HasSubstr("<color=red>")));
    EXPECT_THAT(text.toStdString(), HasSubstr("<size=32>₹ 50.00</size>"));

    auto hand = FromJson<TRO_PlayerCardsInfoVo>(R"({"category": "Pair<b>", "cards": ["9S", "9H", "TC"]})");
    EXPECT_THAT(WinnerInfoText(hand).toStdString(), testing::AllOf(HasSubstr("[9, 9, 10]"), Not(HasSubstr("<b>"))));
    hand.cards.removeLast();
    EXPECT_EQ(WinnerInfoText(hand), "") << "two cards make no hand";
    EXPECT_EQ(WinnerInfoText(std::nullopt), "");
}

TEST(TreskoSeat, StateLabelsAndCountdowns)
{
    // The same empty state gives no label for an active player but a key of its own for an
    // inactive one.
    const std::tuple<const char*, bool, const char*> states[] = {
        {"Blind", true, "TRO_Gameplay_025"},
        {"Seen", true, "TRO_Gameplay_019"},
        {"All In", true, "TRO_GameplayButtons_004"},
        {"", true, ""},
        {"Packed", false, "TRO_Gameplay_024"},
        {"Rebuying", false, "TRO_Gameplay_023"},
        {"", false, "TRO_Gameplay_022"},
    };
    for (const auto& [state, active, key] : states)
        EXPECT_EQ(StateKey(state, active), key) << state << active;

    // Part seconds round up and negative time shows as 0.
    EXPECT_EQ(SecondsShown(12.3), 13);
    EXPECT_EQ(SecondsShown(-0.4), 0);
    EXPECT_GT(TurnRingColor(0).green(), TurnRingColor(0).red());
    EXPECT_GT(TurnRingColor(1).red(), TurnRingColor(1).green());
}

TEST(TreskoSideshow, TheBarRunsFromBehindTheAskerToBeyondTheOneAsked)
{
    // The seats are 500 apart in direction (0.8, 0.6). The bar starts 196 behind the asker, at
    // (-156.8, -117.6), and its width is 500 / 2 + 196 = 446.
    const SideshowBar bar = SideshowBarBetween({0, 0}, {400, 300}, 2);
    EXPECT_NEAR(bar.position.x(), -156.8, 1e-9);
    EXPECT_NEAR(bar.position.y(), -117.6, 1e-9);
    EXPECT_NEAR(bar.angle, 36.8699, 1e-4);
    EXPECT_NEAR(bar.width, 250 + 196, 1e-9);
    EXPECT_EQ(SideshowBarBetween({5, 5}, {5, 5}).width, 196) << "two seats in one place";
}

} // namespace
} // namespace ostrel::tresko
