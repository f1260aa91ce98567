/*
 * Builds network requests, chooses their proxies and percent-encodes values for addresses.
 */
#include "platform/net/Address.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkRequest>

namespace ostrel {

QString PercentEncode(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QNetworkRequest RequestFor(const QUrl& url, const HttpHeaders& headers)
{
    QNetworkRequest request(url);
    for (auto [name, value] : headers)
        request.setRawHeader(name.toUtf8(), value.remove(u'\r').remove(u'\n').toUtf8());
    return request;
}

QNetworkProxy ProxyFor(const QUrl& url)
{
    // A host name that is no IP address makes a null QHostAddress, which is not loopback, so
    // "localhost" needs a test of its own.
    if (url.host() == u"localhost" || QHostAddress(url.host()).isLoopback())
        return QNetworkProxy::NoProxy;
    return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)).value(0, QNetworkProxy::NoProxy);
}

} // namespace ostrel
