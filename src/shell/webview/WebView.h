#pragma once

#include "platform/signals/Signal.h"

#include <QQuickItem>
#include <QUrl>

namespace ostrel::shell {

/// A web page, skinned as `WebPage`. Only that template imports the web engine, which so is loaded with the first page.
class WebView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WebViewBase)

public:
    /// From 0 to 1.
    Signal<double> OnPageProgressChanged;
    /// With the HTTP status, which may be that of an error page.
    Signal<int> OnPageFinished;
    /// No page has arrived: the engine's error code and message.
    Signal<int, QString> OnLoadingErrorReceived;
    /// The page wants to open this address, and has been kept from doing so itself.
    Signal<QString> OnLinkOpened;

    using QQuickItem::QQuickItem;

    /// Throws unless the address is http or https.
    void Load(const QString& address);

    // Called by the skin.
    Q_INVOKABLE void reportProgress(double share) { OnPageProgressChanged.Dispatch(share); }
    Q_INVOKABLE void reportFinished(int status) { OnPageFinished.Dispatch(status); }
    Q_INVOKABLE void reportError(int code, const QString& message) { OnLoadingErrorReceived.Dispatch(code, message); }
    Q_INVOKABLE void reportLink(const QUrl& link) { OnLinkOpened.Dispatch(link.toString(QUrl::FullyEncoded)); }

Q_SIGNALS:
    void loadRequested(const QUrl& address);
};

} // namespace ostrel::shell
