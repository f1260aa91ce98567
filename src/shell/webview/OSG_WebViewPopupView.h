#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_DialogVo.h"
#include "shell/webview/WebView.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Slider.h"

namespace ostrel::shell {

/// A web page under a title, with the progress of its loading until it has arrived.
class OSG_WebViewPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, headerText)
    SCENE_REF(Button, closeButton)
    SCENE_REF(Label, progressText)
    SCENE_REF(ProgressBar, progressBar)
    SCENE_REF(QQuickItem, loadingObject)
    /// The page fills the first, or the second when its request asks for the full screen.
    SCENE_REF(QQuickItem, referenceRect)
    SCENE_REF(QQuickItem, fullScreenRect)

public:
    Signal<> CloseButtonClicked;
    /// The popup has come to rest.
    Signal<> Opened;

    std::shared_ptr<MVK_WebViewPopupVo> WebViewPopupVo;

    void OnShowComplete() override { Opened.Dispatch(); }
    /// Throws when the web engine is missing.
    WebView& CreateWebView();
    void UpdateProgress(double progress);
    void ShowPage();

protected:
    void OnCreate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ref<WebView> webView;
};

} // namespace ostrel::shell
