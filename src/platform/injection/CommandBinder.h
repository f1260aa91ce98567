#pragma once

#include "platform/injection/Command.h"

namespace ostrel {

/// Runs commands when signals are dispatched, and holds those that have retained themselves.
class CommandBinder : public Owner {
public:
    explicit CommandBinder(std::shared_ptr<Injector> injector);
    ~CommandBinder() override;

    /// Binds one command, or a sequence in which each starts when the one before has ended.
    /// Binding a signal again adds an independent command. The signal's value types must be complete here.
    template <class... Commands, class... Args>
    void Bind(Signal<Args...>& signal)
    {
        const auto sequence = std::make_shared<const Sequence>(Sequence{&Create<Commands>...});
        const auto run = [this, sequence](const Args&... args) { Run(sequence, 0, Payload{std::any(args)...}); };
        signal.Add(GetLifetime(), {}, SignalBase::Rank::Command, Signal<Args...>::Adapt(run));
    }

    /// Ends the bindings, and the commands that still wait.
    void End();

private:
    friend class Command;
    using Sequence = std::vector<std::shared_ptr<Command> (*)()>;

    template <class Class>
    static std::shared_ptr<Command> Create()
    {
        return std::make_shared<Class>();
    }
    void Run(const std::shared_ptr<const Sequence>& sequence, std::size_t index, const Payload& payload);

    std::shared_ptr<Injector> injector;
    std::vector<std::shared_ptr<Command>> retained;
};

} // namespace ostrel
