/*
 * Plays the win animation on a manual clock and checks which stars, crown and rays show at chosen
 * moments. RunTo takes a time since the start, not a span, so the times in a test have to rise.
 */
#include "games/callbreak/seats/TKO_WinAnimationView.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

namespace ostrel::callbreak {
namespace {

struct WinAnimation : testing::Test {
    WinAnimation()
    {
        view = stage.Instantiate<TKO_WinAnimationView>("TKO_WinAnimation", stage.Canvas());
        view->setSize({200, 200});
        clock.Step();
    }

    /// Runs the clock to `seconds` after the start, in frames of a hundredth.
    void RunTo(double seconds)
    {
        // Adding 0.01 again and again gathers rounding errors; the small margin keeps them from
        // causing an extra frame.
        while (elapsed < seconds - 1e-9) {
            clock.Step(0.01);
            elapsed += 0.01;
        }
    }

    int LitStars() const
    {
        return int(std::ranges::count_if(view->stars, [](auto& star) { return star->isVisible(); }));
    }

    Clock clock{Clock::Mode::Manual};
    Stage stage;
    TKO_WinAnimationView* view = nullptr;
    double elapsed = 0;
};

TEST_F(WinAnimation, LightsThePairsThenDropsTheCrownAndPutsTheStarsOut)
{
    ASSERT_EQ(view->stars.size(), 8);
    EXPECT_FALSE(view->layout->isVisible());
    view->PlayAnimation();
    // Lies between two frames, so the run stops at 0.11, clear of the round tenth.
    RunTo(0.105);
    EXPECT_EQ(LitStars(), 2);
    EXPECT_FALSE(view->crown->isVisible());
    RunTo(0.405);
    EXPECT_EQ(LitStars(), 8);
    EXPECT_TRUE(view->crown->isVisible());
    EXPECT_DOUBLE_EQ(view->starRing->FillAmount(), 1);
    RunTo(0.85);
    EXPECT_EQ(LitStars(), 6);
    EXPECT_FALSE(view->sunray->isVisible());
    RunTo(0.92);
    EXPECT_TRUE(view->sunray->isVisible());
    EXPECT_DOUBLE_EQ(Transform::Scale(view->crown).x(), 1);
    // The stars and their ring are out by now, but the crown stays.
    RunTo(1.15);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_DOUBLE_EQ(view->starRing->FillAmount(), 0);
    EXPECT_TRUE(view->crown->isVisible());
}

TEST_F(WinAnimation, StopsAndHidesAllWhenReset)
{
    view->PlayAnimation();
    RunTo(0.5);
    view->Reset();
    // Runs well past the reset, so a step still pending would show itself by lighting something
    // again.
    RunTo(1.5);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(view->crown->isVisible());
    EXPECT_FALSE(view->sunray->isVisible());
    EXPECT_FALSE(view->layout->isVisible());
}

} // namespace
} // namespace ostrel::callbreak
