#pragma once

#include "platform/signals/Owner.h"

#include <deque>
#include <future>
#include <mutex>

namespace ostrel {

/// The way back to the frame thread: a queue that any thread may add to, drained once a frame.
class MVK_MainThreadDispatcher : private Owner {
public:
    /// The application makes the one dispatcher before any other thread exists.
    MVK_MainThreadDispatcher();
    ~MVK_MainThreadDispatcher() override;
    static MVK_MainThreadDispatcher& Instance();

    void Enqueue(std::function<void()> action);
    void Enqueue(Routine routine);
    /// The future holds true once the action has run, or the action's exception.
    std::future<bool> EnqueueAsync(std::function<void()> action);

private:
    void Drain();

    std::mutex lock;
    std::deque<std::function<void()>> executionQueue;
};

} // namespace ostrel
