/*
 * Checks on real items that slow changes follow the ten steps a second of the grid and cease at
 * rest. `Changes` samples a property for one second of frames, and each test bounds the count it
 * returns, then stops the effect and expects a count of zero.
 */
#include "games/common/board/pieces/BoardCell.h"
#include "games/common/board/pieces/Pawn.h"

#include "support/ViewFixture.h"

namespace ostrel::games {
namespace {

class SlowChangeTest : public test::ViewFixture {
protected:
    SlowChangeTest()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Games")
    {
    }

    /// How often `read` gave a new value while a second went by, and the values it gave.
    template <class Read>
    std::pair<int, std::vector<double>> Changes(Read read)
    {
        // The first reading is only the base of comparison and does not count as a change.
        std::vector<double> seen{read()};
        int changes = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Wait(1.0 / 60);
            // Only the last value is compared, so a pulse that comes back to an earlier value
            // counts again.
            if (const double now = read(); now != seen.back()) {
                ++changes;
                seen.push_back(now);
            }
        }
        return {changes, seen};
    }
};

TEST_F(SlowChangeTest, TheGlowOfACornerPulsesInTheStepsOfTheGridAndStopsAtRest)
{
    auto* corner = Show<BaseCell>("BaseCellBase { baseImage: glow; Item { id: glow; opacity: 0 } }");
    corner->BaseFadeInEffect();
    const auto [changes, seen] = Changes([corner] { return corner->BaseImage->opacity(); });
    // Ten steps fall in a second, while sixty changes would mean one in every frame. The bounds
    // leave room for a step at the edge of the second or for two steps that show the same value.
    EXPECT_GE(changes, 8) << "it still pulses";
    EXPECT_LE(changes, 11) << "but not in every frame";
    EXPECT_GT(*std::ranges::max_element(seen), 0.2);
    EXPECT_LT(*std::ranges::min_element(seen), 0.05) << "in and out again within the second";

    corner->StopFadeEffect();
    EXPECT_EQ(Changes([corner] { return corner->BaseImage->opacity(); }).first, 0);
    EXPECT_EQ(corner->BaseImage->opacity(), 0);
}

TEST_F(SlowChangeTest, TheTapHintNudgesInTheStepsOfTheGridOnlyWhileShown)
{
    auto* hint = Show("TapHint {}");
    auto* arrow = hint->childItems().value(0);
    // Ends the test here when the hint has no child, as the reads below go through this pointer.
    ASSERT_NE(arrow, nullptr);
    const auto [changes, seen] = Changes([arrow] { return arrow->x(); });
    EXPECT_GE(changes, 8);
    EXPECT_LE(changes, 11);
    EXPECT_LT(*std::ranges::min_element(seen), 5) << "it reaches towards the die";
    EXPECT_GT(*std::ranges::max_element(seen), 25);

    hint->setVisible(false);
    // Lets a tenth of a second, one step of the grid, go by before the count begins.
    Wait(0.1);
    EXPECT_EQ(Changes([arrow] { return arrow->x(); }).first, 0) << "a hidden hint draws nothing";
}

TEST_F(SlowChangeTest, AMovablePawnPulsesAndItsHaloTurnsInTheStepsOfTheGridUntilItIsMoved)
{
    auto* pawn = Show<Pawn>("Pawn {}");
    auto* halo = pawn->childItems().value(0);
    ASSERT_NE(halo, nullptr);
    pawn->SetMovable(true);
    const auto [pulses, scales] = Changes([pawn] { return pawn->scale(); });
    EXPECT_GE(pulses, 8);
    EXPECT_LE(pulses, 11);
    EXPECT_GT(*std::ranges::max_element(scales), 1.3) << "it swells and shrinks within the second";
    EXPECT_LT(*std::ranges::min_element(scales), 1.2);
    const auto [turns, angles] = Changes([halo] { return halo->rotation(); });
    EXPECT_GE(turns, 8);
    EXPECT_LE(turns, 11);

    pawn->SetMovable(false);
    // Read with no wait in between, so the scale must be back at 1 as soon as `SetMovable`
    // returns.
    EXPECT_EQ(pawn->scale(), 1);
    EXPECT_EQ(Changes([pawn] { return pawn->scale(); }).first, 0);
    EXPECT_EQ(Changes([halo] { return halo->rotation(); }).first, 0) << "a hidden halo draws nothing";
}

} // namespace
} // namespace ostrel::games
