#include "games/jinsor/graph/JNS_FlightClip.h"
#include "games/jinsor/graph/JNS_Scale.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::jinsor {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::FloatEq;

/// The labels as they read, "N1".
QStringList Labels(const JNS_Scale& scale)
{
    QStringList labels;
    for (const float value : scale.Values())
        labels.append(QString::number(value, 'f', 1));
    return labels;
}

struct Scale : testing::Test {
    Scale() { scale.Initialize(JNS_Scale::LabelCount(500)); }

    JNS_Scale scale;
};

TEST_F(Scale, SumsItsValuesInSinglePrecision)
{
    EXPECT_EQ(scale.Values().size(), 11);
    EXPECT_EQ(scale.LastPoint(), 1.0f + 9 * 0.1f);
    EXPECT_NE(scale.LastPoint(), 1.9f);
    EXPECT_EQ(scale.Highest(), scale.LastPoint());
    EXPECT_FALSE(scale.HasScrolled());
    // Over 550 there are twelve labels, and the airplane is at the top from the start.
    JNS_Scale tall;
    tall.Initialize(JNS_Scale::LabelCount(551));
    EXPECT_TRUE(tall.HasScrolled());
}

TEST_F(Scale, ScrollsASectionForEachTenthBeyondTheSecondHighestLabel)
{
    EXPECT_TRUE(scale.Climb(1.5f, 0.5f).isEmpty());
    const QList<JNS_ScaleStep> steps = scale.Climb(1.95f, 0.45f);
    ASSERT_EQ(steps.size(), 1);
    EXPECT_THAT(steps[0].duration, DoubleNear(0.1 / 0.45, 1e-6));
    EXPECT_EQ(Labels(scale).first(), "1.1");
    EXPECT_EQ(Labels(scale).last(), "2.1");
    EXPECT_TRUE(scale.HasScrolled());
}

TEST_F(Scale, RunsAJumpAsStepsOfOneSequence)
{
    const QList<JNS_ScaleStep> steps = scale.Climb(2.45f, 1.25f);
    EXPECT_EQ(steps.size(), 6);
    EXPECT_THAT(steps, Each(Field(&JNS_ScaleStep::duration, DoubleNear(0.08, 1e-6))));
    EXPECT_EQ(Labels(scale).first(), "1.6");
    EXPECT_EQ(Labels(scale).last(), "2.6");

    // The label that reads 2.5x holds a little less, so 2.5 itself goes one further.
    EXPECT_LT(scale.Values()[9], 2.5f);
    EXPECT_EQ(scale.Climb(2.5f, 0.05f).size(), 1);
}

TEST_F(Scale, RunsTheJumpsOfARestoreAsStepsOfSummedTenths)
{
    // From 1.2, as a round resumed at these multipliers would jump; 25 shows where relabelling would differ.
    for (const auto& [value, steps, bottom, top] :
         {std::tuple{3.5f, 17, "2.7", "3.7"}, {12.34f, 105, "11.5", "12.5"}, {25.0f, 231, "24.1", "25.1"}}) {
        JNS_Scale jumped;
        jumped.Initialize(JNS_Scale::LabelCount(500));
        jumped.Climb(1.2f, 0.2f);
        EXPECT_FALSE(jumped.NeedsRebase(value)) << value;
        const QList<JNS_ScaleStep> climbed = jumped.Climb(value, value - 1.2f);
        EXPECT_EQ(climbed.size(), steps) << value;
        EXPECT_THAT(climbed, Each(Field(&JNS_ScaleStep::duration, 0.0))) << value;
        EXPECT_EQ(Labels(jumped).first(), bottom) << value;
        EXPECT_EQ(Labels(jumped).last(), top) << value;
    }
}

TEST_F(Scale, StartsTheLabelsAgainBelowAJumpOfVeryManyColumns)
{
    EXPECT_FALSE(scale.NeedsRebase(50));
    ASSERT_TRUE(scale.NeedsRebase(1e6f));
    scale.Rebase(1e6f);
    EXPECT_LE(scale.Climb(1e6f, 1e6f).size(), 1);
    EXPECT_LE(1e6f, scale.Highest());
    EXPECT_LT(scale.Values().first(), 1e6f);
    // Should the sums stop growing, a climb still ends.
    EXPECT_LT(scale.Climb(1e30f, 1e30f).size(), 10'000);
}

TEST(ScaleStep, IsShorterForFasterClimbsAndJumpsAtOnceWhenFast)
{
    for (const auto& [difference, duration] : {std::pair{2.3f, 0.0}, {0.002f, 0.25}, {0.0f, 0.25}, {-0.4f, 0.0}})
        EXPECT_THAT(JNS_Scale::StepDuration(difference), DoubleNear(duration, 1e-9)) << difference;
}

TEST(ScaleStep, MeasuresARiseOverASecondWhenUpdatesComeFaster)
{
    // A second apart or more, an update's rise is the difference itself.
    EXPECT_FLOAT_EQ(JNS_Scale::Pace(0.45f, 1), 0.45f);
    EXPECT_FLOAT_EQ(JNS_Scale::Pace(0.45f, 30), 0.45f);
    // Ten a second at 9x: each rises by 0.09, which alone would give every step the longest length, four a second.
    EXPECT_DOUBLE_EQ(JNS_Scale::StepDuration(0.09f), 0.25);
    EXPECT_NEAR(JNS_Scale::StepDuration(JNS_Scale::Pace(0.09f, 0.1)), 0.1 / 0.9, 1e-6);
    // Two in one frame count as a frame apart.
    EXPECT_NEAR(JNS_Scale::StepDuration(JNS_Scale::Pace(0.01f, 0)), 0.1 / 0.6, 1e-6);

    // Steps that catch up share the time to the next update; ones that fit in it keep their length.
    JNS_Scale behind;
    behind.Initialize(11);
    EXPECT_THAT(behind.Climb(2.45f, 1.25f, 0.3), Each(Field(&JNS_ScaleStep::duration, DoubleNear(0.05, 1e-9))));
    EXPECT_THAT(behind.Climb(2.65f, 0.2f, 1), Each(Field(&JNS_ScaleStep::duration, DoubleNear(0.25, 1e-9))));
}

TEST(FlightClip, FollowsTheMultiplierAndStopsAtTheEndOfTheCurve)
{
    JNS_Scale scale;
    scale.Initialize(11);
    EXPECT_THAT(scale.TargetTime(1), FloatEq(0));
    EXPECT_THAT(scale.TargetTime(1.8f), FloatEq(0.8f / 0.8000001f));

    JNS_FlightClip clip;
    clip.Play();
    clip.SetSpeed(0.5);
    EXPECT_TRUE(clip.Advance(1));
    EXPECT_DOUBLE_EQ(clip.Progress(), 0.5);
    clip.SetSpeed(0);
    EXPECT_FALSE(clip.Advance(1));
    EXPECT_TRUE(clip.IsPlaying());
    clip.SetSpeed(2);
    clip.Advance(1);
    EXPECT_DOUBLE_EQ(clip.Progress(), 1);
    EXPECT_FALSE(clip.IsPlaying());
}

} // namespace
} // namespace ostrel::jinsor
