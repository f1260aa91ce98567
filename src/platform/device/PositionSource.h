#pragma once

#include "platform/device/DeviceTypes.h"

namespace ostrel {

/// The device's location service: start it, watch its status, read the fix, stop it.
class PositionSource {
public:
    enum class State { Stopped, Initializing, Running, Failed };

    virtual ~PositionSource() = default;

    virtual bool IsEnabledByUser() = 0;
    virtual void Start() = 0;
    virtual void Stop() { state = State::Stopped; }

    State Status() const { return state; }
    QString StatusName() const;
    /// Meaningful while the status is `Running`.
    GeoPosition LastFix() const { return fix; }

protected:
    State state = State::Stopped;
    GeoPosition fix;
};

/// A source that says what it is told to.
class FixedPositionSource : public PositionSource {
public:
    explicit FixedPositionSource(GeoPosition position)
        : Position(position)
    {
    }

    bool IsEnabledByUser() override { return IsEnabled; }
    void Start() override;

    GeoPosition Position;
    bool IsEnabled = true;
    State StateOnceStarted = State::Running;
};

} // namespace ostrel
