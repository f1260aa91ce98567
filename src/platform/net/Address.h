#pragma once

#include "platform/text/Format.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

class QNetworkProxy;
class QNetworkRequest;

namespace ostrel {

using HttpHeaders = QList<std::pair<QString, QString>>;

/// Makes a value safe to put into a path segment or a query: only letters, digits and "-._~" stay as they are.
QString PercentEncode(const QString& value);

/// `Format` for an address: each value is percent-encoded.
template <class... Values>
QString FormatAddress(const QString& pattern, const Values&... values)
{
    return Format(pattern, PercentEncode(ToText(values))...);
}

/// A request with these headers. Line breaks are taken out of them, so a value cannot start a header of its own.
QNetworkRequest RequestFor(const QUrl& url, const HttpHeaders& headers);

/// The system's proxy for an address. This machine itself is always reached directly.
QNetworkProxy ProxyFor(const QUrl& url);

} // namespace ostrel
