#pragma once

#include "core/socket/MVK_SocketVo.h"

#include <chrono>

namespace ostrel {

/// "serverTime", and the server's clock as estimated from it. Every countdown goes by this clock.
struct MVK_ServerTimeResponseVo : MVK_SocketVo {
    QString time;
    /// The device's time at the last connection, the moment at which the server tells its own.
    QDateTime ConnectedAt;

    MVK_ServerTimeResponseVo();

    /// Takes the server's time. An empty or unreadable one changes nothing.
    void Initialize(const QString& serverTime);
    QDateTime Now() const;
    /// The seconds left until a deadline of the server's; negative once it has passed, or when it cannot be read.
    double GetTimeSpan(const QString& dateTimeString) const;

    void Fields(JsonFields& f) override { f("time", time); }

private:
    /// How far the server's clock is ahead of the device's.
    std::chrono::milliseconds timezone{};
};

} // namespace ostrel
