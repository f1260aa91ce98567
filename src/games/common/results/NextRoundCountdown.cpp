/*
 * Steps the countdown to the next round and reports, in each step, whether it ended and whether
 * leaving has just closed.
 */
#include "games/common/results/NextRoundCountdown.h"

#include "core/session/MVK_ServerTimeResponseVo.h"

#include <cmath>

namespace ostrel::games {

bool NextRoundCountdown::Start(double seconds, double buffer)
{
    leaveBuffer = buffer;
    countdown.Start(seconds);
    return countdown.IsRunning();
}

bool NextRoundCountdown::StartAt(const MVK_ServerTimeResponseVo& serverTime, const QString& deadline, double buffer)
{
    return Start(serverTime.GetTimeSpan(deadline), buffer);
}

NextRoundCountdown::Step NextRoundCountdown::Advance(double seconds)
{
    Step step;
    if (!countdown.IsRunning())
        return step;
    step.ended = countdown.Advance(seconds);
    const double left = countdown.Remaining();
    // Rounded half to even, so 0.5 left counts as none.
    if (leaveBuffer > 0 && left < leaveBuffer && std::nearbyint(left) > 0) {
        step.leaveClosed = true;
        // Zero disarms the check, so the closing is reported once for each start. With a buffer of
        // 2, going from 2.1 to 1.9 reports it; a jump to 0.4 doesn't.
        leaveBuffer = 0;
    }
    return step;
}

} // namespace ostrel::games
