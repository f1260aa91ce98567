#pragma once

#include "driver/AppRun.h"
#include "scenarios/Scenario.h"

namespace ostrel::bench {

/// The application's own processor time in each frame: the events since the last one, and the step of the clock.
class FrameMeter : public Owner {
public:
    Signal<double> Measured;

    FrameMeter()
    {
        Listen(test::AppRun::Stepping, [this] { start = Milliseconds(CLOCK_THREAD_CPUTIME_ID); });
        Listen(Clock::Get().FrameEnding,
               [this] { Measured.Dispatch(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start + events.Take()); });
    }

private:
    EventMeter events;
    double start = 0;
};

} // namespace ostrel::bench
