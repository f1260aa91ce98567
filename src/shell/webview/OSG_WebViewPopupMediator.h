/*
 * Links the popup's view with its page, from opening to closing.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "shell/webview/OSG_WebViewPopupView.h"

namespace ostrel::shell {

class OSG_WebViewPopupMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_WebViewPopupView> view{this};

protected:
    void OnRegister() override;

private:
    void Load();
    void CreateWebView();
    void OnPageFinished(int statusCode);
    void OnLoadingErrorReceived(int errorCode, const QString& errorMessage);
    void OnShouldClose();

    // Null until the first load creates the page; later loads use the same one.
    Ref<WebView> webView;
};

} // namespace ostrel::shell
