/*
 * Turns a source's state into text, and starts the fixed source.
 */
#include "platform/device/PositionSource.h"

#include <array>

namespace ostrel {

QString PositionSource::StatusName() const
{
    // The state is the index, so the order must follow `State`.
    constexpr std::array Names{"Stopped", "Initializing", "Running", "Failed"};
    return Names[static_cast<size_t>(state)];
}

void FixedPositionSource::Start()
{
    fix = Position;
    state = StateOnceStarted;
}

} // namespace ostrel
