#pragma once

#include "platform/injection/Inject.h"

#include <any>

namespace ostrel {

/// The values of a dispatched signal, in their order.
using Payload = std::vector<std::any>;

/// One piece of work, created for one dispatch of its signal. It ends with Execute unless it retains itself.
/// An ended command is freed with the frame, and its listeners and routines with it, unless a Callback holds it.
class Command : public Owner, public Injectable, public std::enable_shared_from_this<Command> {
public:
    virtual void Execute() = 0;
    virtual void Retain();
    /// Ends the command; in a sequence the next one starts.
    virtual void Release();
    /// Ends the sequence. The command itself stays retained until it is released.
    virtual void Fail();

    bool IsRetained() const { return retained; }

protected:
    /// Makes a callback that keeps this command alive, for popups and late answers. Leading arguments may be given.
    template <class Class, class Method, class... Bound>
    auto Callback(Method Class::*method, Bound... bound)
    {
        return Callback(std::bind_front(method, static_cast<Class*>(this), std::move(bound)...));
    }
    template <class Action>
    requires(!std::is_member_pointer_v<Action>) auto Callback(Action action)
    {
        return [self = shared_from_this(), action = std::move(action)](auto&&... args) {
            // The holder may drop this callback while it runs.
            const auto keep = self;
            if (keep->IsAlive())
                action(std::forward<decltype(args)>(args)...);
        };
    }

    Payload data;

private:
    friend class CommandBinder;

    void Finish();

    Weak<class CommandBinder> binder;
    std::function<void()> next;
    bool retained = false;
};

} // namespace ostrel
