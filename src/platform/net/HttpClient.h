#pragma once

#include "platform/net/Address.h"
#include "platform/signals/Owner.h"

#include <QByteArray>
#include <list>

class QNetworkAccessManager;

namespace ostrel {

struct NetworkTraffic;

struct HttpRequest {
    /// Bigger answers would hold the frame while they are read; a file that is stored rather than read asks for more.
    static constexpr qint64 MaxAnswerBytes = 1'000'000;

    /// Only http and https are fetched.
    QString url;
    QString method = "GET";
    HttpHeaders headers;
    /// Not sent with GET or HEAD. With any other method, the request is never sent twice.
    QByteArray body;
    /// Seconds on the Clock for the whole exchange; 0 for no limit.
    double timeout = 0;
    /// Hears how much of the answer has arrived; `total` is -1 while unknown.
    std::function<void(qint64 received, qint64 total)> onProgress;
    /// A longer answer is refused unread (`isTooLong`); 0 for no bound.
    qint64 maxBytes = MaxAnswerBytes;
};

struct HttpResponse {
    /// 0 when no answer arrived, when one that promised success did not arrive whole, or when it was too long.
    int status = 0;
    /// What arrived, also with an error status.
    QByteArray body;
    /// Empty only for a whole answer with a status below 400. Never quotes the address, which may hold a key.
    QString error;
    /// Where the answer came from: the request's own text unless it was redirected.
    QString url;
    QString reason;
    HttpHeaders headers;
    /// Refused unread for being longer than the request's bound: not lost, but as one that cannot be read.
    bool isTooLong = false;

    bool IsOk() const { return error.isEmpty(); }
    QString Text() const { return QString::fromUtf8(body); }
};

/// Sends HTTP requests. Certificates are always checked.
///
///     httpClient->Send({.url = link, .timeout = 15}, Guard(&MVK_Example::OnAnswer));
class HttpClient : public Owner {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(NetworkTraffic& traffic);
    /// Drops the open exchanges without calling back.
    ~HttpClient() override;

    /// Calls back exactly once, and never inside this call.
    void Send(const HttpRequest& request, Callback callback);

    /// Later requests open connections of their own; those under way finish on the old ones.
    void RenewConnections();

private:
    struct Exchange;

    void Start(Exchange& exchange, const HttpRequest& request);
    Routine TimeLimit(Exchange& exchange, double seconds);
    void Finish(Exchange& exchange, const HttpResponse& response);

    NetworkTraffic& traffic;
    std::shared_ptr<QNetworkAccessManager> connections;
    std::list<std::unique_ptr<Exchange>> exchanges;
};

} // namespace ostrel
