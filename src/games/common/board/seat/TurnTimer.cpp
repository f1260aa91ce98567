/*
 * Counts a turn down by the time its caller passes in, warns once near the end, and turns shares
 * of a wait into colours.
 */
#include "games/common/board/seat/TurnTimer.h"

#include <cmath>

namespace ostrel::games {
namespace {

/// A hair above three tenths, so that the mark of a turn of 15 seconds rounds up to 5.
constexpr double QuickShare = 0.3F;

} // namespace

QColor TimerColor(double elapsedShare)
{
    constexpr float greenHue = 0.36F;
    return QColor::fromHsvF(greenHue * float(1 - std::clamp(elapsedShare, 0.0, 1.0)), 0.85F, 1).toRgb();
}

QColor GradientColor(const QList<QColor>& stops, double share)
{
    if (stops.isEmpty())
        return Qt::white;
    // With three stops a share of 0.25 gives place 0.5, halfway from the first to the second. At
    // share 1 both neighbours are the last stop.
    const double place = std::clamp(share, 0.0, 1.0) * double(stops.size() - 1);
    const auto low = qsizetype(std::floor(place));
    const qsizetype high = std::min(low + 1, stops.size() - 1);
    const double part = place - double(low);
    const QColor& from = stops[low];
    const QColor& to = stops[high];
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * part),
                            float(from.greenF() + (to.greenF() - from.greenF()) * part),
                            float(from.blueF() + (to.blueF() - from.blueF()) * part));
}

TurnTimer::TurnTimer(double seconds)
    : start(seconds)
    , current(seconds)
{
}

bool TurnTimer::Advance(double deltaTime)
{
    if (!IsRunning())
        return false;
    // Compares whole seconds, before this step is taken off: a turn of 60 has its mark at 18 and
    // warns once less than 17.5 remain.
    const bool warns = !hasWarned && std::nearbyint(current) < std::nearbyint(start * QuickShare);
    hasWarned = hasWarned || warns;
    current -= deltaTime;
    return warns;
}

bool TurnTimer::IsQuick() const
{
    // An idle timer has 0 left of 0, which would pass the second test alone.
    return start > 0 && current <= start * QuickShare;
}

} // namespace ostrel::games
