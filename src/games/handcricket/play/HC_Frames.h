#pragma once

#include "platform/signals/Owner.h"

namespace ostrel::handcricket {

/// Runs the action in the frame after this one. An event is taken ahead of its frame's step, in which a wait for a
/// later frame already ends, so that step is let pass.
inline RoutineHandle InTheNextFrame(Owner& owner, std::function<void()> action)
{
    return owner.WaitUntil([steps = 0]() mutable { return ++steps > 1; }, std::move(action));
}

} // namespace ostrel::handcricket
