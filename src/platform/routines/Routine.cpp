/*
 * Hands control between routines and the run that carries them, and measures timed waits against
 * the clock. Awaiting a routine enters it at once on the caller's run, and its end resumes the
 * caller. Awaiting a Wait leaves the frame and the wait with the run, which asks it again in later
 * frames.
 */
#include "platform/routines/Routine.h"

#include "platform/routines/Clock.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/signals/Log.h"

namespace ostrel {
namespace {
// Sums of frame lengths fall just short of the round numbers that they should reach.
constexpr double Tolerance = 1e-6;
} // namespace

std::coroutine_handle<> Routine::Return::await_suspend(Frame frame) const noexcept
{
    const promise_type& promise = frame.promise();
    // The outermost routine has no caller, and a stopped run goes no further: both return to
    // RoutineRun::Resume.
    if (promise.caller && promise.run->IsRunning())
        return promise.caller;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const
{
    // Rethrows the exception in flight, so that Contain can log it.
    Log::Contain("Routine/Resume", [] { throw; });
}

Routine::~Routine()
{
    // The frame holds the routine or wait that it awaits, so destroying the outermost one unwinds
    // the whole chain.
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const
{
    RoutineRun* run = caller.promise().run;
    if (!run->IsRunning())
        return std::noop_coroutine();
    frame.promise().run = run;
    frame.promise().caller = caller;
    return frame;
}

void Wait::await_suspend(Routine::Frame frame)
{
    frame.promise().run->Suspend(frame, *this);
}

Seconds::Seconds(double seconds)
    : due(Clock::Get().Time() + seconds - Tolerance)
{
}

bool Seconds::IsOver()
{
    return Clock::Get().Time() >= due;
}

double Seconds::SecondsLeft() const
{
    const Clock& clock = Clock::Get();
    return clock.IsPaused() ? std::numeric_limits<double>::infinity() : due - clock.Time();
}

RealSeconds::RealSeconds(double seconds)
    : due(Clock::Get().RealTime() + seconds - Tolerance)
{
}

bool RealSeconds::IsOver()
{
    return Clock::Get().RealTime() >= due;
}

double RealSeconds::SecondsLeft() const
{
    return due - Clock::Get().RealTime();
}

bool RoutineHandle::IsRunning() const
{
    const auto alive = run.lock();
    return alive && alive->IsRunning();
}

void RoutineHandle::Stop()
{
    if (const auto alive = run.lock())
        alive->Stop();
}

} // namespace ostrel
