#pragma once

#include <coroutine>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace ostrel {

class RoutineRun;

/// A coroutine that runs over several frames. Start it with Owner::StartRoutine, or co_await it in another.
/// Take its parameters by value: the caller's are gone after the first wait.
/// An exception ends the routine that raised it and is logged; one that awaits it goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept { }
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const { }
        void unhandled_exception() const;
    };

    Routine(Routine&& other) noexcept
        : frame(std::exchange(other.frame, nullptr))
    {
    }
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const { }

private:
    friend class RoutineRun;
    explicit Routine(Frame frame)
        : frame(frame)
    {
    }

    Frame frame;
};

/// The base of what a routine can co_await. It is asked once a frame, from the next frame on.
/// When the routine is stopped the wait is destroyed, which is the place to stop what it waits for.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;
    virtual bool IsForEndOfFrame() const { return false; }
    /// Seconds of real time before it may be over, if nothing else happens: none asks to be asked in the next frame,
    /// infinity only once something else has happened.
    virtual double SecondsLeft() const { return 0; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const { }
};

/// Frame time, which stands still while the application is paused.
class Seconds : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;
    double SecondsLeft() const override;

private:
    double due;
};

/// Time that also passes while the application is paused.
class RealSeconds : public Wait {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() override;
    double SecondsLeft() const override;

private:
    double due;
};

class NextFrame : public Wait {
public:
    NextFrame() { }
    bool IsOver() override { return true; }
};

class EndOfFrame : public NextFrame {
public:
    EndOfFrame() { }
    bool IsForEndOfFrame() const override { return true; }
};

class Until : public Wait {
public:
    template <class Condition>
    explicit Until(Condition condition)
        : condition(condition)
    {
        // GCC 12 destroys the captures of a lambda in a co_await expression twice.
        static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: locals outlive the wait");
    }
    bool IsOver() override { return condition(); }

private:
    std::function<bool()> condition;
};

/// A weak handle of a started routine. The default one, and that of an ended routine, do nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run)
        : run(std::move(run))
    {
    }

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// From inside the routine itself, this takes effect at its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> run;
};

/// Lets a routine co_await one that was started by itself. Stopping the waiting one stops both.
class RoutineWait : public Wait {
public:
    explicit RoutineWait(RoutineHandle handle)
        : handle(std::move(handle))
    {
    }
    RoutineWait(const RoutineWait&) = delete;
    ~RoutineWait() override { handle.Stop(); }
    bool IsOver() override { return !handle.IsRunning(); }
    /// The routine awaited has a wait of its own.
    double SecondsLeft() const override { return handle.IsRunning() ? std::numeric_limits<double>::infinity() : 0; }

private:
    RoutineHandle handle;
};

inline RoutineWait operator co_await(const RoutineHandle& handle)
{
    return RoutineWait(handle);
}

} // namespace ostrel
