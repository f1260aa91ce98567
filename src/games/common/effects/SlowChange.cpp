/*
 * Compares the grid's step at each clock update, so `timeChanged` goes out only on a new one.
 */
#include "games/common/effects/SlowChange.h"

namespace ostrel::games {

SlowChange::SlowChange()
{
    Listen(Clock::Get().Updating, [this] {
        if (const qint64 now = SlowChangeStep(); std::exchange(step, now) != now)
            Q_EMIT timeChanged();
    });
}

} // namespace ostrel::games
