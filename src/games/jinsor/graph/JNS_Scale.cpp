#include "games/jinsor/graph/JNS_Scale.h"

#include <algorithm>
#include <cmath>

namespace ostrel::jinsor {

namespace {

constexpr float ShortestStep = 0.05f;
constexpr float LongestStep = 0.25f;
/// Beyond this many columns of steps a jump is relabelled: a restore at a huge multiplier would otherwise build
/// millions of steps. Jumps up to it run as steps, so their labels are the sums of tenths that a climb gives.
constexpr int RebaseColumns = 100;

} // namespace

int JNS_Scale::LabelCount(double height)
{
    return int(std::ceil(height / SCALE_SECTION_HEIGHT)) + 1;
}

double JNS_Scale::StepDuration(float difference)
{
    const float duration = SCALE_MULTIPLIER_OFFSET / difference;
    if (std::isnan(duration) || duration < ShortestStep)
        return 0;
    return std::min(duration, LongestStep);
}

float JNS_Scale::Pace(float difference, double secondsSinceLastUpdate)
{
    // Two updates in one frame are a frame apart.
    const double seconds = std::clamp(secondsSinceLastUpdate, 1.0 / 60, 1.0);
    return float(double(difference) / seconds);
}

void JNS_Scale::Initialize(int labels)
{
    scaleMultipliersValues.clear();
    for (int index = 0; index < labels; ++index)
        scaleMultipliersValues.append(float(index) * SCALE_MULTIPLIER_OFFSET + SCALE_START_POINT);
    SCALE_LAST_POINT = SCALE_START_POINT + 9 * SCALE_MULTIPLIER_OFFSET;
    highestScaleMultiplierValue = labels >= 2 ? scaleMultipliersValues[labels - 2] : SCALE_LAST_POINT;
}

QList<JNS_ScaleStep> JNS_Scale::Climb(float value, float difference, double within)
{
    QList<JNS_ScaleStep> steps;
    const double duration = StepDuration(difference);
    // Bounded, should sums of tenths stop growing.
    const qsizetype most = RebaseColumns * scaleMultipliersValues.size();
    while (steps.size() < most && value > highestScaleMultiplierValue) {
        highestScaleMultiplierValue = scaleMultipliersValues.last();
        const float next = highestScaleMultiplierValue + SCALE_MULTIPLIER_OFFSET;
        scaleMultipliersValues.removeFirst();
        scaleMultipliersValues.append(next);
        steps.append({duration, next});
    }
    if (!steps.isEmpty() && duration * double(steps.size()) > within) {
        for (JNS_ScaleStep& step : steps)
            step.duration = within / double(steps.size());
    }
    return steps;
}

bool JNS_Scale::NeedsRebase(float value) const
{
    const auto labels = float(scaleMultipliersValues.size());
    return labels > 0 && (value - highestScaleMultiplierValue) / SCALE_MULTIPLIER_OFFSET > RebaseColumns * labels;
}

void JNS_Scale::Rebase(float value)
{
    const qsizetype labels = scaleMultipliersValues.size();
    if (labels < 2)
        return;
    const float bottom = std::floor((value - SCALE_START_POINT) / SCALE_MULTIPLIER_OFFSET) * SCALE_MULTIPLIER_OFFSET
        + SCALE_START_POINT - float(labels - 3) * SCALE_MULTIPLIER_OFFSET;
    for (qsizetype index = 0; index < labels; ++index)
        scaleMultipliersValues[index] = bottom + float(index) * SCALE_MULTIPLIER_OFFSET;
    highestScaleMultiplierValue = scaleMultipliersValues[labels - 2];
}

float JNS_Scale::TargetTime(float multiplier) const
{
    return (multiplier - SCALE_START_POINT) / ((SCALE_LAST_POINT - SCALE_MULTIPLIER_OFFSET) - SCALE_START_POINT);
}

} // namespace ostrel::jinsor
