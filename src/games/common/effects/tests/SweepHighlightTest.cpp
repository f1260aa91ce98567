/*
 * Checks both ends of the sweep and the limits on its values.
 */
#include "games/common/effects/SweepHighlight.h"

namespace ostrel::games {
namespace {

TEST(SweepHighlight, CrossesThePlateFromOutsideToOutside)
{
    const QSizeF plate(200, 100);
    SweepHighlight sweep;
    // At rotation 0 the middle starts at y 125 and the reach is 25 upwards, so the band ends at
    // 100.
    EXPECT_NEAR(sweep.Band(plate).finalStop().y(), 100, 1e-6) << "it comes from below";

    sweep.SetRotation(90);
    EXPECT_NEAR(sweep.Band(plate).finalStop().x(), 0, 1e-6);
    sweep.SetLocation(5);
    EXPECT_NEAR(sweep.Band(plate).start().x(), 200, 1e-6) << "the location is held to 1";

    sweep.SetSoftness(0);
    EXPECT_EQ(sweep.Softness(), 0.01);
}

} // namespace
} // namespace ostrel::games
