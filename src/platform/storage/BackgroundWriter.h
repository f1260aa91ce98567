#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace ostrel {

/// Writes on a thread of its own, started with the first work handed, so that the caller never waits for the disk.
/// Work handed while a write runs waits for the next one, which takes all of it at once: a log appends each call to
/// what waits, a file of settings replaces it with its latest values.
template <class Work>
class BackgroundWriter {
public:
    /// `write` runs on the writer's thread, with all the work handed since its last run.
    explicit BackgroundWriter(std::function<void(Work&)> write)
        : write(std::move(write))
    {
    }

    /// Writes what waits before the thread ends.
    ~BackgroundWriter()
    {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        handed.notify_one();
        if (thread.joinable())
            thread.join();
    }

    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    /// `add(Work& waiting)` puts new work into what waits; it runs under the writer's lock.
    template <class Add>
    void Hand(Add&& add)
    {
        bool wake = false;
        {
            const std::scoped_lock lock(mutex);
            std::forward<Add>(add)(pending);
            hasPending = true;
            if (!thread.joinable())
                thread = std::thread([this] { Run(); });
            wake = isIdle;
        }
        // A writer that is busy takes the work with its next run without being woken.
        if (wake)
            handed.notify_one();
    }

    /// Returns when everything handed so far is written.
    void Wait()
    {
        std::unique_lock lock(mutex);
        written.wait(lock, [this] { return !hasPending && !isWriting; });
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex);
        Work batch{};
        while (true) {
            isIdle = true;
            handed.wait(lock, [this] { return hasPending || isStopping; });
            isIdle = false;
            if (!hasPending)
                return;
            // The swap keeps both buffers' room for the next runs.
            std::swap(batch, pending);
            hasPending = false;
            isWriting = true;
            lock.unlock();
            write(batch);
            if constexpr (requires { batch.clear(); })
                batch.clear();
            else
                batch = Work{};
            lock.lock();
            isWriting = false;
            written.notify_all();
        }
    }

    const std::function<void(Work&)> write;
    std::mutex mutex;
    std::condition_variable handed;
    std::condition_variable written;
    Work pending{};
    bool hasPending = false;
    bool isIdle = false;
    bool isWriting = false;
    bool isStopping = false;
    std::thread thread;
};

} // namespace ostrel
