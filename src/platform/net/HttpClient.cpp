/*
 * Sends requests through a shared QNetworkAccessManager and reports how each one ended. Send puts
 * an Exchange in the list and Start transmits it; an answer, an excessive length, a timeout and a
 * refused address all end in Finish, which removes the exchange before it calls back. The reply's
 * signals are queued, so they report nothing inside Send. Each Exchange is the context of its
 * connections, so destroying it also cancels calls still queued for it.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/NetworkTraffic.h"
#include "platform/signals/Log.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace ostrel {

namespace {

constexpr int FirstErrorStatus = 400;
const QString TooLong = "The answer is too long";

// Asked for each address, so loopback stays direct while other hosts follow the system's settings.
class ProxyChooser : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return {ProxyFor(query.url())}; }
};

/// Qt silently sends a request again when the connection closes before the answer, which could place an order
/// twice. It cannot do so with a body that refuses to rewind.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray content)
        : bytes(std::move(content))
    {
        open(ReadOnly | Unbuffered);
    }

    qint64 size() const override { return bytes.size(); }
    bool reset() override { return false; }

private:
    // pos() still holds the place before this read. With 10 bytes, a position of 8 and room for 4,
    // it copies 2.
    qint64 readData(char* target, qint64 room) override
    {
        const qint64 count = std::min(room, size() - pos());
        std::copy_n(bytes.constData() + pos(), count, target);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray bytes;
};

QNetworkReply* Transmit(QNetworkAccessManager& connections, const HttpRequest& request)
{
    QNetworkRequest wire = RequestFor(QUrl(request.url), request.headers);
    // Cookies that an answer sets are not stored for later requests.
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A redirect carries the headers along, and the token is for this server alone.
    if (wire.hasRawHeader("Authorization"))
        wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    if (request.method == u"GET")
        return connections.get(wire);
    if (request.method == u"HEAD")
        return connections.head(wire);
    // Must live as long as the reply reads from it, so the reply becomes its owner once there is
    // one.
    auto body = std::make_unique<OneWayBody>(request.body);
    QNetworkReply* reply = connections.sendCustomRequest(wire, request.method.toLatin1(), body.get());
    body.release()->setParent(reply);
    return reply;
}

HttpResponse ResponseOf(QNetworkReply& reply, const QString& requestedUrl, qint64 maxBytes)
{
    // Covers an answer that ended before its length was acted upon; it is turned away without
    // being read.
    if (maxBytes > 0 && reply.bytesAvailable() > maxBytes)
        return {.error = TooLong, .url = requestedUrl, .isTooLong = true};
    HttpResponse response{
        .status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        .body = reply.isReadable() ? reply.readAll() : QByteArray(),
        .url = reply.url() == QUrl(requestedUrl) ? requestedUrl : reply.url().toString(),
        .reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
    };
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.emplaceBack(QString::fromLatin1(name), QString::fromLatin1(value));

    // Tested before reply.error(), because Qt reports such statuses as errors too, and here status
    // and body are to be kept. An answer of 200 that breaks off goes to the other branch and ends
    // with status 0.
    if (response.status >= FirstErrorStatus) {
        response.error = QString("HTTP %1 %2").arg(response.status).arg(response.reason).trimmed();
    } else if (reply.error() != QNetworkReply::NoError) {
        // Qt gives this error when it would have to send a OneWayBody again.
        const bool wasCutOff = reply.error() == QNetworkReply::ContentReSendError;
        response.error = wasCutOff ? "Connection closed" : reply.errorString();
        response.status = 0;
    }
    return response;
}

} // namespace

/// As the context of the reply's signals, it stops hearing them when it is destroyed.
struct HttpClient::Exchange : QObject {
    ~Exchange() override
    {
        timeLimit.Stop();
        if (reply) {
            // Disconnected before the abort, which emits finished and would otherwise report an
            // exchange that is being destroyed.
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }

    QString url;
    Callback callback;
    // Keeps the manager alive for this exchange after RenewConnections has let go of it.
    std::shared_ptr<QNetworkAccessManager> connections;
    QNetworkReply* reply = nullptr;
    qint64 maxBytes = 0;
    RoutineHandle timeLimit;
};

HttpClient::HttpClient(NetworkTraffic& traffic)
    : traffic(traffic)
{
}

HttpClient::~HttpClient()
{
    // Finish will not run for these, so they are taken off the count here.
    traffic.openExchanges -= int(exchanges.size());
}

void HttpClient::Send(const HttpRequest& request, Callback callback)
{
    Exchange& exchange = *exchanges.emplace_back(std::make_unique<Exchange>());
    exchange.url = request.url;
    exchange.callback = std::move(callback);
    ++traffic.openExchanges;

    // Qt would also read local files, and addresses come from the server.
    const QString scheme = QUrl(request.url).scheme();
    if (scheme == u"http" || scheme == u"https")
        return Start(exchange, request);
    const auto refuse = [this, &exchange] { Finish(exchange, {.error = "Not a web address", .url = exchange.url}); };
    QMetaObject::invokeMethod(&exchange, refuse, Qt::QueuedConnection);
}

void HttpClient::RenewConnections()
{
    connections.reset();
}

void HttpClient::Start(Exchange& exchange, const HttpRequest& request)
{
    if (!connections) {
        connections = std::make_shared<QNetworkAccessManager>();
        // The manager takes ownership of the factory.
        connections->setProxyFactory(new ProxyChooser);
    }
    exchange.connections = connections;
    exchange.reply = Transmit(*connections, request);
    exchange.maxBytes = request.maxBytes;

    const auto finish = [this, &exchange] {
        Finish(exchange, ResponseOf(*exchange.reply, exchange.url, exchange.maxBytes));
    };
    QObject::connect(exchange.reply, &QNetworkReply::finished, &exchange, finish, Qt::QueuedConnection);
    if (request.maxBytes > 0) {
        // Given up as soon as it is known to be too long, before the rest arrives.
        const auto measure = [this, &exchange](qint64 received, qint64 total) {
            // The total is -1 while unknown, and then what has arrived decides: 500 received of -1
            // counts as 500.
            if (std::max(received, total) > exchange.maxBytes)
                Finish(exchange, {.error = TooLong, .url = exchange.url, .isTooLong = true});
        };
        QObject::connect(exchange.reply, &QNetworkReply::downloadProgress, &exchange, measure, Qt::QueuedConnection);
    }
    if (request.onProgress) {
        const auto report = [onProgress = request.onProgress](qint64 received, qint64 total) {
            Log::Contain("HttpClient/Progress", [&] { onProgress(received, total); });
        };
        QObject::connect(exchange.reply, &QNetworkReply::downloadProgress, &exchange, report, Qt::QueuedConnection);
    }
    if (request.timeout > 0)
        exchange.timeLimit = StartRoutine(TimeLimit(exchange, request.timeout));
}

Routine HttpClient::TimeLimit(Exchange& exchange, double seconds)
{
    co_await RealSeconds(seconds);
    // An answer that is complete but whose queued finish has not run yet wins over the timeout.
    if (!exchange.reply->isFinished())
        Finish(exchange, {.error = "The request timed out", .url = exchange.url});
}

void HttpClient::Finish(Exchange& exchange, const HttpResponse& response)
{
    // Taken out first, as removing the exchange destroys it and leaves the reference dangling. The
    // callback comes last because it may send again or destroy the client; no member is touched
    // after it.
    const Callback callback = std::move(exchange.callback);
    exchanges.remove_if([&](const auto& open) { return open.get() == &exchange; });
    --traffic.openExchanges;
    if (callback)
        Log::Contain("HttpClient/Callback", [&] { callback(response); });
}

} // namespace ostrel
