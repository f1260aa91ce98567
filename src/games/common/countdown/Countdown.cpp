/*
 * Counts seconds down in steps and plays a cue once near the end. Start and Advance both set the
 * remaining time and then call CheckCue, so a countdown that starts inside the cue's length plays
 * it at once, further in.
 */
#include "games/common/countdown/Countdown.h"

#include "core/session/MVK_ServerTimeResponseVo.h"

#include <cmath>

namespace ostrel::games {

void Countdown::Start(double seconds)
{
    remaining = std::max(0.0, seconds);
    cued = false;
    CheckCue();
}

void Countdown::StartAt(const MVK_ServerTimeResponseVo& serverTime, const QString& deadline)
{
    Start(serverTime.GetTimeSpan(deadline));
}

void Countdown::Stop()
{
    remaining = 0;
}

bool Countdown::Advance(double seconds)
{
    // A finished or stopped countdown gives false, so its end is reported once.
    if (remaining <= 0)
        return false;
    remaining = std::max(0.0, remaining - seconds);
    CheckCue();
    return remaining <= 0;
}

int Countdown::ShownSeconds() const
{
    return int(std::ceil(remaining));
}

void Countdown::SetCue(double length, Cue play)
{
    cueLength = length;
    cue = std::move(play);
}

void Countdown::CheckCue()
{
    if (cued || !cue || remaining <= 0 || remaining > cueLength)
        return;
    cued = true;
    cue(cueLength - remaining);
}

} // namespace ostrel::games
