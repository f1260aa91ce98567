#pragma once

#include "platform/scene/ContextView.h"
#include "services/MVK_Binder.h"
#include "ui/feedback/Toast.h"

namespace ostrel {
struct MVK_BackendResponseVo;
struct MVK_SocketVo;
} // namespace ostrel

namespace ostrel::app {

/// The root of the main scene. It starts the application, and reacts to what belongs to no screen: pause and focus,
/// links, the server's clock and the remote configuration.
class MVK_AppContextView : public ContextView {
    Q_OBJECT
    QML_ELEMENT
    /// The core's first.
    SCENE_LIST(ostrel::services::MVK_Binder, binders)
    SCENE_REF(Toast, toast)

protected:
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool hasFocus);
    void SaveSettings();
    void OnDeepLinkActivated(const QString& url);
    void OnSocketConnected();
    void OnSocketException(const MVK_SocketVo& event);
    void OnServerTimeReceived(const MVK_SocketVo& event);
    void OnSetConfig(const QString& configUrl, const MVK_BackendResponseVo& response);
    void DownloadAssets();
    void OnJsonLoaded(const QString& name);

    Inject<MVK_AppSignals> appSignals{this};
    Inject<MVK_PanelSignals> panelSignals{this};
    Inject<MVK_SocketSignals> socketSignals{this};
    Inject<MVK_IAppModel> appModel{this};
    Inject<MVK_IPanelModel> panelModel{this};
    Inject<MVK_ICrashReportService> crashReportService{this};
    Inject<MVK_IDownloadService> downloadService{this};
    Inject<MVK_ILocalizationService> localizationService{this};
    Inject<MVK_IProfanityService> profanityService{this};
    Inject<Device> device{this};

    /// The real time at which the pending pause began.
    std::optional<double> elapsedTime;
};

} // namespace ostrel::app
