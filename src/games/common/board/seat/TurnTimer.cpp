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

TurnTimer::TurnTimer(double seconds)
    : start(seconds)
    , current(seconds)
{
}

bool TurnTimer::Advance(double deltaTime)
{
    if (!IsRunning())
        return false;
    const bool warns = !hasWarned && std::nearbyint(current) < std::nearbyint(start * QuickShare);
    hasWarned = hasWarned || warns;
    current -= deltaTime;
    return warns;
}

bool TurnTimer::IsQuick() const
{
    return start > 0 && current <= start * QuickShare;
}

} // namespace ostrel::games
