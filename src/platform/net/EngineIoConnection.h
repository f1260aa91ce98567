#pragma once

#include "platform/net/Address.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QWebSocket;

namespace ostrel {

struct NetworkTraffic;

/// One Engine.IO 4 session over one WebSocket. It connects when it is made and says goodbye when it is destroyed.
/// Handlers run from the event loop, and may destroy it.
class EngineIoConnection : public QObject {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void(QStringView message)> received;
        /// The session could not be opened or has ended. Nothing follows.
        std::function<void(const QString& reason)> lost;
    };

    /// A longer message is dropped unread, as one that cannot be read, and the connection kept: reading it would hold
    /// the frame.
    static constexpr int MaxMessageLength = 1'000'000;
    /// Only beyond this does the socket itself close the connection, before so much is even taken in.
    static constexpr int MaxFrameBytes = 16 * 1024 * 1024;

    /// The address is http(s) or ws(s); without a path of its own it gets "/socket.io/".
    EngineIoConnection(const QString& address, const HttpHeaders& headers, NetworkTraffic& traffic, Handlers handlers);
    ~EngineIoConnection() override;

    void Send(const QString& message);
    /// Sent as part of the goodbye, once the server has taken in everything before it.
    void SendAtGoodbye(const QString& message) { lastWords.append(message); }

private:
    void Open(const QString& address, const HttpHeaders& headers);
    void OnFrames();
    void OnFrame(const QString& frame);
    void OnHandshake(const QString& json);
    void Lose(const QString& reason);
    void SayGoodbye();

    NetworkTraffic& traffic;
    Handlers handlers;
    QWebSocket* socket; // a child of traffic, as it outlives this object for its goodbye
    /// In real time, like the server's pings.
    QTimer silence;
    QElapsedTimer sinceHeard;
    qint64 silenceLimit = 0;
    QStringList lastWords;
    QStringList pendingFrames;
    bool isOpen = false;
    bool isLosing = false;
    bool isLost = false;
};

} // namespace ostrel
