/*
 * Carries work to the frame thread: callers append under the lock and wake the clock, and the
 * drain at the start of a frame runs the actions in the order they were queued. Routines and
 * actions with a future are wrapped as plain actions, so they share that one queue.
 */
#include "core/scheduling/MVK_MainThreadDispatcher.h"

#include "platform/routines/Clock.h"
#include "platform/signals/Log.h"

namespace ostrel {
namespace {
MVK_MainThreadDispatcher* instance = nullptr;
}

MVK_MainThreadDispatcher::MVK_MainThreadDispatcher()
{
    instance = this;
    Listen(Clock::Get().FrameBeginning, [this] { Drain(); });
    // Asks for frames as long as work is queued. The check takes the lock because other threads
    // may be appending.
    Clock::Get().NeedFramesWhile(GetLifetime(), [this] {
        const std::lock_guard guard(lock);
        return !executionQueue.empty();
    });
}

MVK_MainThreadDispatcher::~MVK_MainThreadDispatcher()
{
    instance = nullptr;
}

MVK_MainThreadDispatcher& MVK_MainThreadDispatcher::Instance()
{
    if (!instance)
        throw std::logic_error("There is no MVK_MainThreadDispatcher");
    return *instance;
}

void MVK_MainThreadDispatcher::Enqueue(std::function<void()> action)
{
    {
        const std::lock_guard guard(lock);
        executionQueue.push_back(std::move(action));
    }
    Clock::Get().Wake();
}

void MVK_MainThreadDispatcher::Enqueue(Routine routine)
{
    // The shared pointer keeps the lambda copyable, as std::function requires. The routine is
    // moved out when the action runs, so the action is good for one run.
    Enqueue([this, held = std::make_shared<Routine>(std::move(routine))] { StartRoutine(std::move(*held)); });
}

std::future<bool> MVK_MainThreadDispatcher::EnqueueAsync(std::function<void()> action)
{
    // A packaged_task cannot be copied, hence the shared pointer. Waiting for the future on the
    // frame thread would block the very drain that fulfils it.
    auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
        action();
        return true;
    });
    auto result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
}

void MVK_MainThreadDispatcher::Drain()
{
    // The lock is let go while an action runs, so the action may queue more; that runs in this drain too.
    for (std::unique_lock guard(lock); !executionQueue.empty(); guard.lock()) {
        const auto action = std::move(executionQueue.front());
        executionQueue.pop_front();
        guard.unlock();
        Log::Contain("MVK_MainThreadDispatcher/Drain", action);
    }
}

} // namespace ostrel
