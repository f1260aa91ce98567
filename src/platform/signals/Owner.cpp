/*
 * Ties coroutines to an object's life. Schedule and WaitUntil wrap their callbacks in small
 * routines, which StartRoutine hands to the clock's scheduler, lists and runs up to their first
 * wait. EndLifetime drops the token and then stops whatever is listed.
 */
#include "platform/signals/Owner.h"

#include "platform/routines/Clock.h"
#include "platform/routines/RoutineScheduler.h"

namespace ostrel {
namespace {

// The function is a parameter and so lives in this coroutine's frame, which keeps a lambda's
// captures in place until the inner routine is done.
Routine RunKeepingCaptures(std::function<Routine()> routine)
{
    co_await routine();
}

Routine RunAfter(double seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    if (action)
        action();
}

Routine RunWhen(std::function<bool()> condition, std::function<void()> action)
{
    if (!condition)
        co_return;
    co_await Until(std::ref(condition));
    if (action)
        action();
}

} // namespace

Owner::Owner()
    : token(std::make_shared<char>())
{
}

Owner::~Owner()
{
    EndLifetime();
}

RoutineHandle Owner::StartRoutine(Routine routine)
{
    if (!IsAlive())
        return {};
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, which may already stop all routines.
    const auto run = Clock::Get().Routines().Add(std::move(routine));
    routines.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

RoutineHandle Owner::StartRoutine(std::function<Routine()> routine)
{
    return StartRoutine(RunKeepingCaptures(std::move(routine)));
}

void Owner::StopAllRoutines()
{
    // The member is emptied before the loop, so a Stop that leads back into this object cannot
    // disturb the walk.
    for (RoutineHandle& handle : std::exchange(routines, {}))
        handle.Stop();
}

RoutineHandle Owner::Schedule(double seconds, std::function<void()> action)
{
    return StartRoutine(RunAfter(seconds, std::move(action)));
}

RoutineHandle Owner::WaitUntil(std::function<bool()> condition, std::function<void()> action)
{
    return StartRoutine(RunWhen(std::move(condition), std::move(action)));
}

void Owner::EndLifetime()
{
    // The token goes first: StartRoutine then refuses anything new while the old routines stop.
    token.reset();
    StopAllRoutines();
}

} // namespace ostrel
