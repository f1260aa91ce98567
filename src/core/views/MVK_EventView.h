#pragma once

#include "core/views/MVK_Dependencies.h"
#include "platform/scene/SceneObject.h"

namespace ostrel {

/// The base of every view that the context injects.
class MVK_EventView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneObject::SceneObject;

protected:
    /// Answers a button's `Clicked` with the click sound, and then the handler: a method of this view, a lambda, or
    /// one of the view's own signals.
    template <class Handler>
    void ListenToClick(Signal<>& clicked, Handler handler)
    {
        Listen(clicked, &MVK_EventView::PlayClickSound);
        Listen(clicked, std::move(handler));
    }
    void ListenToClick(Signal<>& clicked, Signal<>& raised);
    void PlayClickSound();

    Inject<MVK_AppSignals> appSignals{this};
    Inject<MVK_PanelSignals> panelSignals{this};
    Inject<MVK_SocketSignals> socketSignals{this};
    Inject<MVK_IAppModel> appModel{this};
    Inject<MVK_IAudioService> audioService{this};
    Inject<MVK_ILocalizationService> localizationService{this};
    Inject<MVK_ICoroutineService> coroutineService{this};
    Inject<MVK_ILoginService> loginService{this};
    Inject<MVK_ISocketService> socketService{this};
    Inject<MVK_IDownloadService> downloadService{this};
    Inject<MVK_IProfanityService> profanityService{this};
    Inject<MVK_IAnalyticsService> analyticsService{this};
    Inject<MVK_ICrashReportService> crashReportService{this};
    Inject<MVK_ILocationService> locationService{this};
    Inject<Device> device{this};
};

} // namespace ostrel
