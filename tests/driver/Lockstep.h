#pragma once

#include <QDateTime>
#include <optional>

class QWebSocket;

namespace ostrel {
struct NetworkTraffic;
}

namespace ostrel::test {

class Partner;
class Sandbox;

/// Keeps the application and its sandbox at the same time, with nothing under way between them.
class Lockstep {
public:
    explicit Lockstep(Sandbox& sandbox);
    ~Lockstep();

    /// The network of the application that runs now, if one does.
    void Watch(NetworkTraffic* applicationTraffic);

    QDateTime Now();
    void Advance(double seconds);

    /// A partner keeps to this clock, and steps a frame whenever it advances (Partner.h).
    void Lead(Partner* partner) { follower = partner; }
    /// Takes another process's time for this one's.
    void Follow(const QDateTime& now);
    /// Another process may have set off traffic to this application, so the next Settle asks the sandbox.
    void Heed() { isHeeding = true; }

    /// Returns once everything sent has arrived and been handled, apart from what the test holds back.
    /// Unless something was sent or a timer of the sandbox is due, it does not ask, and returns false.
    bool Settle();
    void SettleFully();

private:
    bool IsQuiet();
    bool Exchange();
    void FlushSockets();
    QList<QWebSocket*> OpenSockets() const;

    Sandbox& sandbox;
    NetworkTraffic* traffic = nullptr;
    QDateTime start;
    double elapsed = 0;
    std::optional<qint64> nextTimer;
    Partner* follower = nullptr;
    bool isHeeding = false;
    /// What each side is known to have delivered.
    qint64 framesDelivered = 0;
    qint64 messagesDelivered = 0;
};

/// Handles the events that are due, without waiting for any.
void DrainEvents();

} // namespace ostrel::test
