/*
 * Runs a popup that shows one web page. Loading starts only once the popup has opened, and
 * progress then goes from the page straight to the popup's view. A finished page replaces the
 * loading display, a reported error schedules another load, and an exception closes the popup.
 */
#include "shell/webview/OSG_WebViewPopupMediator.h"

#include "platform/device/Device.h"

namespace ostrel::shell {

void OSG_WebViewPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->Opened, &OSG_WebViewPopupMediator::Load);
    Listen(view->CloseButtonClicked, &OSG_WebViewPopupMediator::OnShouldClose);
}

void OSG_WebViewPopupMediator::Load()
{
    try {
        // A reload reuses the page, since creating another would also connect a second set of
        // listeners.
        if (!webView)
            CreateWebView();
        view->UpdateProgress(0);
        webView->Load(view->WebViewPopupVo->Url);
    } catch (const std::exception& error) {
        LogError("Load", "Exception: {0}", error.what());
        OnShouldClose();
    }
}

void OSG_WebViewPopupMediator::CreateWebView()
{
    webView = &view->CreateWebView();
    Listen(webView->OnPageProgressChanged, view, &OSG_WebViewPopupView::UpdateProgress);
    Listen(webView->OnPageFinished, &OSG_WebViewPopupMediator::OnPageFinished);
    Listen(webView->OnLoadingErrorReceived, &OSG_WebViewPopupMediator::OnLoadingErrorReceived);
    Listen(webView->OnLinkOpened, [this](const QString& link) { device->OpenUrl(link); });
}

void OSG_WebViewPopupMediator::OnPageFinished(int statusCode)
{
    Log("OnPageFinished", "StatusCode: {0}", statusCode);
    view->ShowPage();
}

void OSG_WebViewPopupMediator::OnLoadingErrorReceived(int errorCode, const QString& errorMessage)
{
    Log("OnLoadingErrorReceived", "ErrorCode: {0}, ErrorMessage: {1}", errorCode, errorMessage);
    // Not from inside the engine's own report.
    Schedule(0, [this] { Load(); });
}

void OSG_WebViewPopupMediator::OnShouldClose()
{
    // The close button and a failed load can both end here, so a popup already closing is left
    // alone.
    if (view->IsClosing())
        return;
    Log("OnShouldClose");
    StopAllRoutines();
    ClosePanel();
}

} // namespace ostrel::shell
