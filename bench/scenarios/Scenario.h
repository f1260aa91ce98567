#pragma once

#include "Meters.h"
#include "driver/EndToEnd.h"

namespace ostrel::bench {

/// Draws what has changed since the last call. Nothing is drawn otherwise.
void Draw();

/// While one exists, the processor time of the event loop's deliveries is added up: network, presses and timers.
class EventMeter {
public:
    EventMeter();
    ~EventMeter();
    /// The milliseconds since the last call.
    double Take();
};

/// A player of the end-to-end tests, with the log as quiet as in real use.
template <class Player = test::EndToEnd>
class Scenario : public Player {
protected:
    Scenario() { this->buildConfig.Set("debugLogs", false); }
};

} // namespace ostrel::bench
