#pragma once

#include "platform/signals/Owner.h"

namespace ostrel::games {

/// Runs the action in the frame after this one, or `frames` frames later. An event is taken ahead of its frame's step,
/// in which a wait for a later frame already ends, so that step is let pass.
inline RoutineHandle InTheNextFrame(Owner& owner, std::function<void()> action, int frames = 1)
{
    return owner.WaitUntil([steps = 0, frames]() mutable { return ++steps > frames; }, std::move(action));
}

} // namespace ostrel::games
