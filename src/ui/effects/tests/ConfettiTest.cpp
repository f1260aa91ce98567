/*
 * Plays a burst on a clock moved by hand and counts the pixels that differ between drawings.
 */
#include "ui/effects/Confetti.h"

#include "ui/tests/ControlsFixture.h"

namespace ostrel::test {
namespace {

using ConfettiTest = ControlsFixture;

/// Pixels that differ by more than the faint seam that the software renderer may leave where a sub-pixel piece was.
int Marks(const QImage& drawn, const QImage& clear)
{
    constexpr int Faint = 8;
    int marks = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = clear.pixelColor(x, y);
            // One channel is enough: a difference of 9 in red counts, while 8 in all three does
            // not.
            if (std::abs(a.red() - b.red()) > Faint || std::abs(a.green() - b.green()) > Faint
                || std::abs(a.blue() - b.blue()) > Faint)
                ++marks;
        }
    }
    return marks;
}

TEST_F(ConfettiTest, IsDrawnWhileItFliesAndLeavesNothingBehind)
{
    Show("Confetti { objectName: 'confetti'; anchors.fill: parent }");
    const QImage before = Draw();
    auto* confetti = Find<Confetti>("confetti");
    confetti->Play();
    clock.Advance(1);
    const QImage early = Draw();
    EXPECT_GT(Marks(early, before), 0);
    clock.Advance(1);
    // Compared with the earlier frame, not the empty one, so pieces that stood still would fail.
    EXPECT_GT(Marks(Draw(), early), 0);
    // Brings the total to 4 seconds, the whole flight, whose completion calls `Stop`.
    clock.Advance(2);
    EXPECT_FALSE(confetti->IsPlaying());
    EXPECT_EQ(Marks(Draw(), before), 0);
}

} // namespace
} // namespace ostrel::test
