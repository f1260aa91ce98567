#pragma once

#include "games/common/countdown/Countdown.h"

namespace ostrel::games {

/// A final result's countdown to the next round. Leaving is refused in its last seconds, once the server is about to
/// deal again; a jump past them (time spent away) refuses nothing, as the countdown ends at once.
class NextRoundCountdown {
public:
    struct Step {
        /// Leaving stops being possible in this step.
        bool leaveClosed = false;
        /// The next round begins.
        bool ended = false;
    };

    /// False, and nothing runs, when the deadline has passed already: the result is stale.
    bool Start(double seconds, double leaveBuffer = 2);
    bool StartAt(const MVK_ServerTimeResponseVo& serverTime, const QString& deadline, double leaveBuffer = 2);
    void Stop() { countdown.Stop(); }
    /// By the frame time, and by the seconds spent away.
    Step Advance(double seconds);

    bool IsRunning() const { return countdown.IsRunning(); }
    double Remaining() const { return countdown.Remaining(); }
    int ShownSeconds() const { return countdown.ShownSeconds(); }

private:
    Countdown countdown;
    double leaveBuffer = 0;
};

} // namespace ostrel::games
