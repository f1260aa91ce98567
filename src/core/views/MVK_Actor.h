#pragma once

#include "core/logging/MVK_Debug.h"
#include "core/requests/MVK_PanelVo.h"
#include "core/views/MVK_Dependencies.h"
#include "platform/injection/Inject.h"

namespace ostrel {

/// What commands and mediators share: their common dependencies, opening panels, and a log tagged with their name.
/// It is laid over either base, as a command and a mediator have no base in common but do these alike.
template <class Base>
class MVK_Actor : public Base {
public:
    void OpenPanel(std::shared_ptr<MVK_IPanelVo> panelVo);
    template <class Request>
    requires std::is_base_of_v<MVK_IPanelVo, Request>
    void OpenPanel(Request request) { OpenPanel(std::make_shared<Request>(std::move(request))); }
    void OpenScreen(const QString& name);
    void OpenPopup(const QString& name);
    void OpenLoginScreen();
    /// In the system's browser when the configuration says so, else in the web view popup.
    void OpenWebview(const QString& url, const QString& headerKey);
    /// Installs the latest version through the update service, or else opens its link.
    void StartUpdate() { UpdateAction()(); }
    /// The same as an action that may outlive this object.
    std::function<void()> UpdateAction();

protected:
    /// The name of the object's class, without its namespace.
    const QString& ShortName() const;

    /// `Log("OnSuccess", "Got {0}", id)` writes "<MVK_ExampleCommand/OnSuccess> Got 7".
    void Log(const char* operation, const QString& format = {}, const auto&... values) const
    {
        Write(ostrel::Log::Level::Info, operation, Format(format, values...));
    }
    void LogWarning(const char* operation, const QString& format, const auto&... values) const
    {
        Write(ostrel::Log::Level::Warning, operation, Format(format, values...));
    }
    void LogError(const char* operation, const QString& format, const auto&... values) const
    {
        Write(ostrel::Log::Level::Error, operation, Format(format, values...));
    }

    Inject<MVK_AppSignals> appSignals{this};
    Inject<MVK_PanelSignals> panelSignals{this};
    Inject<MVK_SocketSignals> socketSignals{this};
    Inject<MVK_IAppModel> appModel{this};
    Inject<MVK_IPanelModel> panelModel{this};
    Inject<MVK_IAnalyticsService> analyticsService{this};
    Inject<MVK_IAudioService> audioService{this};
    Inject<MVK_ILocalizationService> localizationService{this};
    Inject<MVK_IDownloadService> downloadService{this};
    Inject<MVK_IAuthService> authService{this};
    Inject<MVK_ICoroutineService> coroutineService{this};
    Inject<MVK_ICrashReportService> crashReportService{this};
    Inject<MVK_ILoginService> loginService{this};
    Inject<MVK_ISocketService> socketService{this};
    Inject<MVK_IUpdateService> updateService{this};
    Inject<MVK_ILocationService> locationService{this};
    Inject<Device> device{this};

private:
    void Write(ostrel::Log::Level level, const char* operation, const QString& message) const;

    mutable QString shortName;
};

} // namespace ostrel
