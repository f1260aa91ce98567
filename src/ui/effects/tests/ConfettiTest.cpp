#include "ui/effects/Confetti.h"

#include "ui/tests/ControlsFixture.h"

namespace ostrel::test {
namespace {

using ConfettiTest = ControlsFixture;

TEST_F(ConfettiTest, IsDrawnWhileItFliesAndLeavesNothingBehind)
{
    Show("Confetti { objectName: 'confetti'; anchors.fill: parent }");
    const QImage before = Draw();
    Find<Confetti>("confetti")->Play();
    clock.Advance(1);
    const QImage early = Draw();
    EXPECT_NE(early, before);
    clock.Advance(1);
    EXPECT_NE(Draw(), early);
    clock.Advance(2);
    EXPECT_EQ(Draw(), before);
}

} // namespace
} // namespace ostrel::test
