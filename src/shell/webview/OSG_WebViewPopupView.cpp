/*
 * Shows a title and loading progress until the web page replaces them. The request is read on
 * creation, and the page is made later, on demand, in the rectangle that the request picks. The
 * close button and the keyboard both end in the same signal.
 */
#include "shell/webview/OSG_WebViewPopupView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/scene/Stage.h"
#include "platform/text/Format.h"

#include <unistd.h>

namespace ostrel::shell {

void OSG_WebViewPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    WebViewPopupVo = RequestAs<MVK_WebViewPopupVo>();
    // A request of another type gives an empty one, so later reads need no null check.
    if (!WebViewPopupVo)
        WebViewPopupVo = std::make_shared<MVK_WebViewPopupVo>();
    localizationService->LocalizeText(headerText, WebViewPopupVo->HeaderKey);
    UpdateProgress(0);
    Listen(closeButton->Clicked, [this] { CloseButtonClicked.Dispatch(); });
    // Without focus, the Back and Escape keys would not reach keyPressEvent.
    forceActiveFocus();
}

void OSG_WebViewPopupView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape)
        CloseButtonClicked.Dispatch();
    else
        event->ignore();
}

WebView& OSG_WebViewPopupView::CreateWebView()
{
    // The engine refuses to start its sandbox for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    webView =
        Stage::Get().Instantiate<WebView>("WebPage", WebViewPopupVo->ShowFullScreen ? fullScreenRect : referenceRect);
    // Stays hidden behind the loading display until ShowPage.
    webView->setVisible(false);
    return *webView;
}

void OSG_WebViewPopupView::UpdateProgress(double progress)
{
    // Progress is a share, so 0.25 is shown as 25%.
    progressText->SetText(ToText(progress * 100, "N0") + u'%');
    progressBar->SetValue(progress);
}

void OSG_WebViewPopupView::ShowPage()
{
    loadingObject->setVisible(false);
    webView->setVisible(true);
}

} // namespace ostrel::shell
