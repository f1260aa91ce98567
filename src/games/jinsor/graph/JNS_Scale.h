#pragma once

#include <QList>

#include <limits>

namespace ostrel::jinsor {

/// One scroll of the scale by a section: the step's length, and the value that the recycled bottom label takes.
struct JNS_ScaleStep {
    double duration = 0;
    float next = 0;
};

/// The arithmetic of the graph's scale of labels, in single precision as the values are summed: the label shown as
/// 2.5x holds 2.4999995, so a multiplier of exactly 2.5 scrolls one section further.
class JNS_Scale {
public:
    static constexpr double SCALE_SECTION_HEIGHT = 55;
    static constexpr float SCALE_START_POINT = 1;
    static constexpr float SCALE_MULTIPLIER_OFFSET = 0.1f;
    static constexpr double ANIMATION_HIGHEST_SPEED = 0.15;

    /// The labels that a scale of this height needs: one more than fill it.
    static int LabelCount(double height);
    /// Shorter for a fast climb: 0.1 / difference, a jump below 0.05, at most 0.25.
    static double StepDuration(float difference);
    /// The difference that a step's length is measured by: an update's rise, taken over a second when updates come
    /// faster. Measured per update, several updates a second would scroll the scale slower than the multiplier climbs
    /// beyond 4x, which would then leave its labels behind.
    static float Pace(float difference, double secondsSinceLastUpdate);

    /// Values for `labels` labels from the bottom one; the scale then scrolls above the second-highest.
    void Initialize(int labels);
    /// Takes a new multiplier, and gives the sections that the scale scrolls, each recycling the bottom label. Steps
    /// that catch up with updates they had to wait for share `within` seconds, so that the scale does not fall
    /// further behind.
    QList<JNS_ScaleStep> Climb(float value, float difference, double within = std::numeric_limits<double>::infinity());
    /// A jump of very many columns is not scrolled through: the labels start again just below the value.
    bool NeedsRebase(float value) const;
    void Rebase(float value);
    /// The point of the flight curve that matches a multiplier: 0 at 1, about 1 at 1.8.
    float TargetTime(float multiplier) const;
    /// The scale has scrolled, so the airplane stays at the top of its curve.
    bool HasScrolled() const { return highestScaleMultiplierValue > SCALE_LAST_POINT; }

    const QList<float>& Values() const { return scaleMultipliersValues; }
    float Highest() const { return highestScaleMultiplierValue; }
    float LastPoint() const { return SCALE_LAST_POINT; }

private:
    QList<float> scaleMultipliersValues;
    float highestScaleMultiplierValue = 0;
    float SCALE_LAST_POINT = 1.9f;
};

} // namespace ostrel::jinsor
