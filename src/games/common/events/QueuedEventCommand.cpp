/*
 * Wraps one queued event in a time limit and a single report. Every end shown here goes through
 * `Release`, which dispatches the completion.
 */
#include "games/common/events/QueuedEventCommand.h"

#include "core/signals/MVK_SignalDataParser.h"
#include "games/common/events/EventQueue.h"

namespace ostrel::games {

namespace {

constexpr double TimeLimit = 5;

} // namespace

void QueuedEventCommand::Execute()
{
    Retain();
    StartTimeout(TimeLimit);
    MVK_TimeoutCommand::Execute();
}

void QueuedEventCommand::Release()
{
    // A second release finds the command no longer retained and reports nothing.
    if (!IsRetained())
        return;
    // Routines stop before the dispatch, which may start the next event at once.
    StopAllRoutines();
    MVK_TimeoutCommand::Release();
    Completion().Dispatch();
}

void QueuedEventCommand::OnTimeout()
{
    MVK_TimeoutCommand::OnTimeout();
    Finish();
}

double QueuedEventCommand::ReadSpeed(const char* animation) const
{
    const double speed = AnimationSpeed(MVK_SignalDataParser::Parse<int>(data, 1));
    if (speed > 1)
        MVK_Debug::LogWarningFormat("{0} animation will play with {1} speed due to delay", animation, speed);
    return speed;
}

} // namespace ostrel::games
