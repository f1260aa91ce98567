#pragma once

#include "platform/routines/Routine.h"
#include "platform/signals/Signal.h"

namespace ostrel {

/// The base of everything that listens, waits or animates. What it starts ends with it.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Lifetime GetLifetime() const { return Lifetime(token); }
    bool IsAlive() const { return token != nullptr; }

    /// Listens with a method of this object, once however often it is asked.
    /// Every kind of listener takes either the signal's values or none.
    template <class... Args, class Class, class Method>
    void Listen(Signal<Args...>& signal, Method Class::*method)
    {
        Listen(signal, static_cast<Class*>(this), method);
    }

    /// Listens with a method of another object, which must live at least as long: a mediator's view, say.
    template <class... Args, class Class, class Method>
    void Listen(Signal<Args...>& signal, std::type_identity_t<Class>* target, Method Class::*method)
    {
        signal.Add(GetLifetime(), SignalBase::Key::Of(target, method), SignalBase::Rank::Listener,
                   Signal<Args...>::Adapt(std::bind_front(method, target)));
    }

    /// Listens with a lambda. Each call adds one more.
    template <class... Args, class Listener>
    requires(!std::is_member_pointer_v<Listener>) void Listen(Signal<Args...>& signal, Listener listener)
    {
        signal.Add(GetLifetime(), {}, SignalBase::Rank::Listener, Signal<Args...>::Adapt(std::move(listener)));
    }

    /// Takes all of this object's listeners off the signal, or one.
    void StopListening(SignalBase& signal) { signal.Remove(GetLifetime()); }
    template <class Class, class Method>
    void StopListening(SignalBase& signal, Method Class::*method)
    {
        signal.Remove(GetLifetime(), SignalBase::Key::Of(static_cast<Class*>(this), method));
    }

    /// Makes a callback, from a lambda or a method, that does nothing once this object's life has ended.
    template <class Callback>
    auto Guard(Callback callback)
    {
        return [lifetime = GetLifetime(), callback = std::move(callback)](auto&&... args) {
            if (lifetime.IsAlive())
                callback(std::forward<decltype(args)>(args)...);
        };
    }
    template <class Class, class Method>
    auto Guard(Method Class::*method)
    {
        return Guard(std::bind_front(method, static_cast<Class*>(this)));
    }

    /// Runs the routine at once, up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for a coroutine lambda, passed uncalled so that its captures live as long as it runs.
    RoutineHandle StartRoutine(std::function<Routine()> routine);
    void StopAllRoutines();

    /// Runs the action after that much frame time, and never inside this call.
    RoutineHandle Schedule(double seconds, std::function<void()> action);
    /// Runs the action in the first later frame in which the condition holds; without a condition, never.
    RoutineHandle WaitUntil(std::function<bool()> condition, std::function<void()> action);

protected:
    /// Ends listeners, routines, tweens and guarded callbacks now, ahead of the destructor.
    void EndLifetime();

private:
    std::shared_ptr<const void> token;
    std::vector<RoutineHandle> routines;
};

} // namespace ostrel
