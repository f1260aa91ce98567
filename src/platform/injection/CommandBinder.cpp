/*
 * Runs the commands of a sequence one after another, starting the next from the end of the one
 * before. Run gives a command its injector, payload and successor, then executes it. If it did not
 * retain itself it finishes at once; otherwise the binder holds it until Release calls Finish.
 */
#include "platform/injection/CommandBinder.h"

#include "platform/routines/Clock.h"
#include "platform/signals/Log.h"

namespace ostrel {

void Command::Retain()
{
    if (binder && !std::exchange(retained, true))
        binder->retained.push_back(shared_from_this());
}

void Command::Release()
{
    if (std::exchange(retained, false))
        Finish();
}

void Command::Fail()
{
    next = nullptr;
}

void Command::Finish()
{
    const auto self = shared_from_this();
    Clock::Get().KeepUntilEndOfFrame(self);
    if (!binder)
        return;
    std::erase(binder->retained, self);
    // Taken out before the call: a command that retains and releases itself inside Execute
    // finishes here twice, and the second time must start nothing.
    if (const auto startNext = std::exchange(next, nullptr))
        startNext();
}

CommandBinder::CommandBinder(std::shared_ptr<Injector> injector)
    : injector(std::move(injector))
{
}

CommandBinder::~CommandBinder()
{
    End();
}

void CommandBinder::End()
{
    EndLifetime();
    for (const auto& command : std::exchange(retained, {})) {
        // With the flag cleared, a late Release does nothing and so starts no next command.
        command->retained = false;
        command->EndLifetime();
        Clock::Get().KeepUntilEndOfFrame(command);
    }
}

void CommandBinder::Run(const std::shared_ptr<const Sequence>& sequence, std::size_t index, const Payload& payload)
{
    const std::shared_ptr<Command> command = (*sequence)[index]();
    command->SetInjector(injector);
    command->binder = this;
    command->data = payload;
    if (index + 1 < sequence->size())
        command->next = [=, this] { Run(sequence, index + 1, payload); };

    if (!Log::Contain("Command/Execute", [&] { command->Execute(); })) {
        command->Fail();
        command->Release();
    }
    if (!command->retained)
        command->Finish();
}

} // namespace ostrel
