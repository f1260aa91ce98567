#pragma once

#include "platform/device/Ping.h"

#include <QElapsedTimer>
#include <QTcpSocket>

namespace ostrel {

/// Times the opening of a TCP connection, which, unlike an echo request, needs no privilege. A refusal is an answer
/// too.
class TcpPing : public Ping {
public:
    /// "host" or "host:port".
    explicit TcpPing(const QString& address);

    int Time() const override { return time; }

private:
    void OnAnswer();

    int time = NoAnswer;
    QElapsedTimer stopwatch;
    QTcpSocket socket;
};

} // namespace ostrel
