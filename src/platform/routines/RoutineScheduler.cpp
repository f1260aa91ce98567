#include "platform/routines/RoutineScheduler.h"

#include "platform/routines/Clock.h"
#include "platform/signals/Log.h"

namespace ostrel {

RoutineRun::RoutineRun(Routine started)
    : routine(std::move(started))
    , innermost(routine->frame)
{
    routine->frame.promise().run = this;
}

void RoutineRun::Resume()
{
    wait = nullptr;
    executing = true;
    innermost.resume();
    executing = false;
    if (stopped || routine->frame.done())
        Stop();
}

void RoutineRun::ResumeIfDue(bool endOfFrame)
{
    if (stopped || !wait || wait->IsForEndOfFrame() != endOfFrame)
        return;
    if (!endOfFrame && suspendedIn == Clock::Get().Frame())
        return;

    // A condition is the routine's own code: it may throw, or stop the routine.
    bool over = false;
    executing = true;
    const bool asked = Log::Contain("Routine/Wait", [&] { over = wait->IsOver(); });
    executing = false;
    if (stopped || !asked)
        Stop();
    else if (over)
        Resume();
}

double RoutineRun::SecondsUntilDue() const
{
    if (stopped)
        return std::numeric_limits<double>::infinity();
    // One that has not reached its first wait, or runs now, has its next step in the next frame.
    return wait ? wait->SecondsLeft() : 0;
}

void RoutineRun::Stop()
{
    stopped = true;
    if (executing || !routine)
        return;
    const Routine ended = std::move(*routine);
    routine.reset();
}

void RoutineRun::Suspend(std::coroutine_handle<> frame, Wait& until)
{
    innermost = frame;
    wait = &until;
    suspendedIn = Clock::Get().Frame();
}

RoutineScheduler::~RoutineScheduler()
{
    for (const auto& run : std::exchange(runs, {}))
        run->Stop();
}

std::shared_ptr<RoutineRun> RoutineScheduler::Add(Routine routine)
{
    return runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
}

double RoutineScheduler::SecondsUntilDue() const
{
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& run : runs)
        soonest = std::min(soonest, run->SecondsUntilDue());
    return soonest;
}

void RoutineScheduler::ResumeDue(bool endOfFrame)
{
    // By index: routines start others while they run.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        runs[i]->ResumeIfDue(endOfFrame);
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

} // namespace ostrel
