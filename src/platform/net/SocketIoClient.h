#pragma once

#include "platform/net/Address.h"
#include "platform/net/SocketIoPacket.h"
#include "platform/signals/Owner.h"

#include <QStringList>

namespace ostrel {

class EngineIoConnection;
struct NetworkTraffic;

/// A Socket.IO client over WebSocket. It reconnects by itself after a failure or a loss, but not when the server has
/// refused or ended its first namespace. Destroying it closes it, without a signal; its listeners may do so.
class SocketIoClient : public Owner {
public:
    struct Settings {
        QString url;
        /// Sent with every handshake.
        HttpHeaders headers;
        /// Joined one after the other, so that no event of a later one arrives before the first is connected.
        QStringList namespaces{"/"};
        /// Seconds on the Clock. The delay doubles with each failure, and is spread at random by that share of it.
        double connectionTimeout = 20;
        double firstDelay = 1;
        double longestDelay = 5;
        double randomisation = 0.5;
    };

    SocketIoClient(Settings settings, NetworkTraffic& traffic);
    ~SocketIoClient() override;

    /// Each carries the namespace.
    Signal<QString> Connected;
    Signal<QString> Disconnected;
    /// An attempt to connect has failed, or the server has refused a namespace. Carries the reason.
    Signal<QString> Failed;
    /// The namespace, the event's name, its first argument (null without one), and that argument's text as the
    /// server wrote it (empty without one).
    Signal<QString, QString, Json, QString> EventReceived;

    void Open();
    /// Waits while the namespace is being joined, and is dropped when it is not there: nothing stale is ever sent
    /// after a reconnection.
    void Emit(const QString& space, const QString& event, const Json& argument);

private:
    enum class Phase { Closed, Opening, Open };

    void SetPhase(Phase next);
    void JoinNext();
    void OnMessage(QStringView message);
    void OnAnswer(const SocketIoPacket& answer);
    void OnDismissed(const QString& space);
    void OnLost(const QString& reason);
    /// Ends the session and reports it. The client may be gone afterwards.
    void End(const std::optional<QString>& failure);
    void SayGoodbye();
    double NextDelay();
    Routine TimeLimit();
    Routine OpenLater(double seconds);

    Settings settings;
    NetworkTraffic& traffic;
    std::unique_ptr<EngineIoConnection> connection;
    Phase phase = Phase::Closed;
    QStringList unanswered;
    QStringList joined;
    QList<SocketIoPacket> waiting;
    /// The time limit while opening; the delay before the next attempt while closed.
    RoutineHandle timer;
    int failures = 0;
};

} // namespace ostrel
