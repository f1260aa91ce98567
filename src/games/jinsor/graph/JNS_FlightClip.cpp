/*
 * Moves the clip's time by its speed, within the clip, and signals a change of progress.
 */
#include "games/jinsor/graph/JNS_FlightClip.h"

#include <algorithm>

namespace ostrel::jinsor {

void JNS_FlightClip::SetTime(double seconds)
{
    const double before = time;
    time = std::clamp(seconds, 0.0, Length);
    if (time != before)
        Q_EMIT progressChanged();
}

bool JNS_FlightClip::Advance(double deltaTime)
{
    if (!playing || speed == 0)
        return false;
    const double before = time;
    SetTime(time + speed * deltaTime);
    // Playing backwards to 0 does not end the clip.
    if (time >= Length && speed > 0)
        playing = false;
    return time != before;
}

} // namespace ostrel::jinsor
