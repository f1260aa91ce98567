#pragma once

#include "core/commands/MVK_Command.h"

namespace ostrel::games {

/// The base of a command that applies one event of an EventQueue. However it ends, by its own `Release`, an exception
/// or its time limit, it reports back exactly once; only the end of its context silences it.
class QueuedEventCommand : public MVK_TimeoutCommand {
public:
    /// Subclasses call this first: it retains the command and starts the time limit.
    void Execute() override;
    void Release() override;
    void OnTimeout() override;

protected:
    /// The signal on which the queue waits.
    virtual Signal<>& Completion() = 0;
    /// Skips to the end of an animation that still runs, and releases.
    virtual void Finish() { Release(); }
    /// From the number of waiting events, which is the signal's second value. `animation` names it in the log.
    double ReadSpeed(const char* animation) const;
};

} // namespace ostrel::games
