#pragma once

namespace ostrel {

/// One measurement of a round trip, from `Device::StartPing`. Destroying it gives the measurement up.
class Ping {
public:
    static constexpr int NoAnswer = -1;

    virtual ~Ping() = default;
    /// Milliseconds, or `NoAnswer` for as long as none has arrived.
    virtual int Time() const = 0;
};

} // namespace ostrel
