/*
 * Parses an address and emits it for loading; text without a scheme throws as well.
 */
#include "shell/webview/WebView.h"

namespace ostrel::shell {

void WebView::Load(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        throw std::invalid_argument("Only http and https pages are shown.");
    Q_EMIT loadRequested(url);
}

} // namespace ostrel::shell
