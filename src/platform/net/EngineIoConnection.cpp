/*
 * Runs an Engine.IO session from the handshake to the goodbye. The constructor connects the
 * socket's signals and opens it; the first frame must then be the handshake, after which messages
 * go to the received handler. Signals only queue work, which OnFrames and Lose do later. isOpen is
 * set by the handshake, isLosing when a loss is noticed and isLost when it is handled. On
 * destruction a connected socket is left to finish the goodbye alone.
 */
#include "platform/net/EngineIoConnection.h"

#include "platform/net/NetworkTraffic.h"
#include "platform/signals/Log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QPointer>
#include <QUrlQuery>
#include <QWebSocket>

namespace ostrel {

namespace {

namespace Packet {
// The first character of a frame is its type and the rest its content: "4hello" carries the
// message "hello".
constexpr char16_t Open = u'0';
constexpr char16_t Close = u'1';
constexpr char16_t Ping = u'2';
constexpr char16_t Pong = u'3';
constexpr char16_t Message = u'4';
} // namespace Packet

constexpr std::chrono::milliseconds GoodbyeLimit{2000};
// Bounds the wait whatever the handshake asks for, and keeps it within the int that QTimer takes.
constexpr qint64 MaxSilenceMs = 600'000;

// Keeps a query that the address already has: x=1 becomes x=1&EIO=4&transport=websocket. A path of
// "/" counts as none.
QUrl HandshakeUrl(const QString& address)
{
    QUrl url(address);
    if (url.scheme() == u"https")
        url.setScheme("wss");
    else if (url.scheme() == u"http")
        url.setScheme("ws");
    if (url.path().isEmpty() || url.path() == u"/")
        url.setPath("/socket.io/");

    QUrlQuery query(url);
    query.addQueryItem("EIO", "4");
    query.addQueryItem("transport", "websocket");
    url.setQuery(query);
    return url;
}

void Transmit(QWebSocket& socket, NetworkTraffic& traffic, const QString& message)
{
    ++traffic.framesSent;
    socket.sendTextMessage(QChar(Packet::Message) + message);
    socket.flush();
}

} // namespace

EngineIoConnection::EngineIoConnection(const QString& address, const HttpHeaders& headers, NetworkTraffic& traffic,
                                       Handlers handlers)
    : traffic(traffic)
    , handlers(std::move(handlers))
    , socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &traffic))
{
    socket->setMaxAllowedIncomingFrameSize(MaxFrameBytes);
    socket->setMaxAllowedIncomingMessageSize(MaxFrameBytes);

    // Handled later, so that no handler runs inside the socket's own code or inside a call of ours. Frames that come
    // together are handled by one call; what comes after a loss is dropped, as it would be once the loss is handled.
    connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& frame) {
        if (isLosing)
            return;
        if (pendingFrames.isEmpty())
            QMetaObject::invokeMethod(this, &EngineIoConnection::OnFrames, Qt::QueuedConnection);
        pendingFrames.append(frame);
    });
    const auto loseLater = [this](const QString& reason) {
        // Set at once, so that frames arriving before Lose runs are dropped. Those already pending
        // had their call queued earlier and still come first.
        isLosing = true;
        QMetaObject::invokeMethod(
            this, [this, reason] { Lose(reason); }, Qt::QueuedConnection);
    };
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, loseLater] { loseLater(socket->errorString()); });
    connect(socket, &QWebSocket::disconnected, this, [loseLater] { loseLater("The connection was closed"); });

    silence.setSingleShot(true);
    connect(&silence, &QTimer::timeout, this, [this, loseLater] {
        // Frames only restart sinceHeard, so the timer may fire early and then waits for the rest:
        // with a limit of 45000 ms and a frame heard 30000 ms ago, it starts again for 15000 ms.
        if (const qint64 quiet = sinceHeard.elapsed(); quiet < silenceLimit)
            return silence.start(int(silenceLimit - quiet));
        loseLater("The server has fallen silent");
    });
    Open(address, headers);
}

EngineIoConnection::~EngineIoConnection()
{
    // Comes first, so that closing the socket no longer reports a loss to this object.
    socket->disconnect(this);
    if (!isLost && socket->state() == QAbstractSocket::ConnectedState) {
        SayGoodbye();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

void EngineIoConnection::Send(const QString& message)
{
    Transmit(*socket, traffic, message);
}

void EngineIoConnection::Open(const QString& address, const HttpHeaders& headers)
{
    const QNetworkRequest request = RequestFor(HandshakeUrl(address), headers);
    // The proxy is looked up for the address as given, before http turns into ws.
    socket->setProxy(ProxyFor(QUrl(address)));
    socket->open(request);
}

/// One at a time from the front, so that frames that arrive in a handler's own event loop wait for those before them.
void EngineIoConnection::OnFrames()
{
    // A handler may destroy this object, so the loop checks the pointer before it touches
    // pendingFrames again.
    const QPointer<EngineIoConnection> alive(this);
    while (alive && !pendingFrames.isEmpty())
        OnFrame(pendingFrames.takeFirst());
}

void EngineIoConnection::OnFrame(const QString& frame)
{
    if (isLost || frame.isEmpty())
        return;
    const char16_t type = frame.front().unicode();
    if (!isOpen)
        return type == Packet::Open ? OnHandshake(frame.mid(1)) : Lose("The server does not speak Engine.IO");

    // Cheaper than restarting the timer with every frame.
    sinceHeard.start();
    if (type == Packet::Ping) {
        // The pong returns the ping's content: "2probe" is answered with "3probe".
        socket->sendTextMessage(QChar(Packet::Pong) + frame.mid(1));
    } else if (type == Packet::Close) {
        Lose("The server closed the connection");
    } else if (type == Packet::Message && frame.size() > MaxMessageLength) {
        Log::Write(Log::Level::Warning,
                   QString("<EngineIoConnection/OnFrame> Dropped a message of %1 characters, "
                           "which cannot be read")
                       .arg(frame.size()));
    } else if (type == Packet::Message) {
        ++traffic.framesReceived;
        traffic.MessageReceived.Dispatch();
        // Called through a copy, since the handler may destroy this object and its handlers while
        // it runs. The view points into the frame, which OnFrames keeps alive until the call
        // returns.
        const auto received = handlers.received;
        received(QStringView(frame).mid(1));
    }
}

void EngineIoConnection::OnHandshake(const QString& json)
{
    const QJsonObject handshake = QJsonDocument::fromJson(json.toUtf8()).object();
    // Unreadable JSON gives an empty object, and a missing field or one that is no number gives 0,
    // so the test below catches them all.
    const qint64 pingInterval = handshake["pingInterval"].toInt();
    const qint64 pingTimeout = handshake["pingTimeout"].toInt();
    if (pingInterval <= 0 || pingTimeout <= 0)
        return Lose("The server's handshake cannot be read");

    isOpen = true;
    silenceLimit = std::min(pingInterval + pingTimeout, MaxSilenceMs);
    sinceHeard.start();
    silence.start(int(silenceLimit));
    const auto opened = handlers.opened;
    opened();
}

void EngineIoConnection::Lose(const QString& reason)
{
    // An error and the disconnection after it may both be queued; only the first gives its reason.
    if (std::exchange(isLost, true))
        return;
    const auto lost = std::move(handlers.lost);
    lost(reason);
}

/// The last requests, such as leaving a table, must still count. A server discards those that it reads together with
/// the goodbye, so a ping's round trip is put between them.
void EngineIoConnection::SayGoodbye()
{
    auto* limit = new QTimer(socket);
    // Captures the socket and the traffic but not this object, which is gone by then.
    // Disconnecting the limit and stopping it lets only one of disconnection and timeout get here,
    // so the count drops once.
    const auto finish = [socket = socket, limit, &traffic = traffic] {
        socket->disconnect(limit);
        limit->stop();
        --traffic.closingConnections;
        socket->deleteLater();
    };
    ++traffic.closingConnections;
    connect(socket, &QWebSocket::disconnected, limit, finish);
    connect(limit, &QTimer::timeout, limit, finish);
    // The pong shows that the server has read all that was sent before the ping. Closing then
    // leads to disconnected and so to finish; without a pong, the limit ends the wait.
    connect(socket, &QWebSocket::pong, limit, [socket = socket, &traffic = traffic, lastWords = lastWords] {
        for (const QString& message : lastWords)
            Transmit(*socket, traffic, message);
        socket->close();
    });
    limit->start(GoodbyeLimit);
    socket->ping();
}

} // namespace ostrel
