#pragma once

#include "platform/signals/Signal.h"

#include <QObject>

namespace ostrel {

/// What is on the wire. Set against the server's own counts, it tells when everything sent has arrived.
/// It must outlive the clients that count in it, and keeps closed sockets until they have said goodbye.
struct NetworkTraffic : QObject {
    /// A socket that is still saying goodbye counts itself out as it goes.
    ~NetworkTraffic() override { qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly)); }

    /// HTTP requests whose callback has not run yet.
    int openExchanges = 0;
    /// Socket connections in their handshake, which ends when every namespace has been answered.
    int openingConnections = 0;
    /// Socket connections past their handshake.
    int openConnections = 0;
    /// Socket connections that were closed and are still saying goodbye.
    int closingConnections = 0;
    /// Socket.IO packets of every kind (Engine.IO messages), so heartbeats do not count.
    qint64 framesSent = 0;
    qint64 framesReceived = 0;
    /// A message from the server came in, outside the frames, and is about to be handled.
    Signal<> MessageReceived;

    /// No request, handshake or goodbye is under way. Frames may still be.
    bool IsSettled() const { return openExchanges == 0 && openingConnections == 0 && closingConnections == 0; }
};

} // namespace ostrel
