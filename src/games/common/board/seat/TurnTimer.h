#pragma once

#include <QColor>
#include <QList>

namespace ostrel::games {

/// Green, by way of yellow, to red, as the share of a wait that has passed goes from 0 to 1.
QColor TimerColor(double elapsedShare);
/// The colour at `share` (0 to 1) of a ramp through evenly spaced `stops`; white when there are none.
QColor GradientColor(const QList<QColor>& stops, double share);

/// The countdown of one turn.
class TurnTimer {
public:
    /// Idle unless `seconds` is above 0.
    explicit TurnTimer(double seconds = 0);

    /// True once, when it is time to warn the player.
    bool Advance(double deltaTime);

    bool IsRunning() const { return current > 0; }
    bool IsTimeOut() const { return start > 0 && current <= 0; }
    /// In the last three tenths of the turn.
    bool IsQuick() const;
    double Remaining() const { return std::max(current, 0.0); }
    double ElapsedShare() const { return start > 0 ? 1 - Remaining() / start : 0; }

private:
    double start;
    double current;
    bool hasWarned = false;
};

} // namespace ostrel::games
