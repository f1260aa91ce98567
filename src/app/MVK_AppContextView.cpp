/*
 * Starts the application from the root of the main scene and handles events that no single screen
 * owns. OnCreate connects the listeners and then dispatches StartApp. When the main configuration
 * arrives, it is stored in the model, its assets are requested and the security checks screen
 * opens; finished JSON files come back through OnJsonLoaded. Pause, lost focus and quitting all
 * lead to SaveSettings. Links are kept in the model's AbsoluteURL, whether they come at launch or
 * later.
 */
#include "app/MVK_AppContextView.h"

#include "app/MVK_AppContext.h"
#include "core/backend/MVK_BackendResponseVo.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"
#include "core/scheduling/MVK_MainThreadDispatcher.h"
#include "core/services/MVK_ICrashReportService.h"
#include "core/services/MVK_IDownloadService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/services/MVK_IProfanityService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/MVK_SocketVo.h"
#include "platform/device/Device.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"

namespace ostrel::app {

// The context runs the binders in list order, so their order in the scene decides which bindings
// exist first.
std::unique_ptr<Context> MVK_AppContextView::CreateContext(std::shared_ptr<Injector> parent)
{
    return std::make_unique<MVK_AppContext>(std::move(parent), binders);
}

void MVK_AppContextView::OnCreate()
{
    // Made first, so that its log holds the whole start-up.
    crashReportService.Get();
    Listen(socketSignals->Connected, &MVK_AppContextView::OnSocketConnected);
    Listen(socketSignals->Exception, &MVK_AppContextView::OnSocketException);
    Listen(socketSignals->ServerTimeReceived, &MVK_AppContextView::OnServerTimeReceived);
    Listen(appSignals->SetConfig, &MVK_AppContextView::OnSetConfig);
    Listen(downloadService->OnJsonLoaded, &MVK_AppContextView::OnJsonLoaded);
    Listen(Stage::Get().PauseChanged, &MVK_AppContextView::OnApplicationPause);
    Listen(Stage::Get().FocusChanged, &MVK_AppContextView::OnApplicationFocus);
    Listen(Stage::Get().Quitting, &MVK_AppContextView::SaveSettings);
    Listen(device->ToastRequested, toast, &Toast::Show);
    // Dispatched last, so that whatever start-up sets off finds the listeners above in place.
    appSignals->StartApp.Dispatch();
}

void MVK_AppContextView::OnStart()
{
    Stage::Get().KeepAwake();
    Clock::Get().SetFrameRate(Stage::Get().RefreshRate());
    Listen(device->LinkActivated, &MVK_AppContextView::OnDeepLinkActivated);
    // A link given at launch is only stored here; unlike one that arrives later, it dispatches
    // nothing.
    appModel->AbsoluteURL = device->LaunchUrl();
}

void MVK_AppContextView::OnApplicationPause(bool isPaused)
{
    MVK_Debug::LogFormat("<MVK_AppContextView/OnApplicationPause> {0}", isPaused);
    const double now = Clock::Get().RealTime();
    // The start of the pause is stored, and the resume takes it out again with std::exchange.
    // Paused at 100.0 and resumed at 130.5, UpdateInternal gets 30.5. A resume with no pause
    // before it finds nothing and dispatches nothing.
    if (isPaused) {
        elapsedTime = now;
        SaveSettings();
    } else if (const auto pausedAt = std::exchange(elapsedTime, std::nullopt)) {
        appSignals->UpdateInternal.Dispatch(now - *pausedAt);
    }
}

void MVK_AppContextView::OnApplicationFocus(bool hasFocus)
{
    MVK_Debug::LogFormat("<MVK_AppContextView/OnApplicationFocus> {0}", hasFocus);
    appSignals->OnApplicationFocus.Dispatch(hasFocus);
    if (!hasFocus)
        SaveSettings();
}

// Besides saving, this ends the "playing again" state, so a mere loss of focus resets that flag
// too.
void MVK_AppContextView::SaveSettings()
{
    appModel->PersistentData.Save();
    appModel->IsPlayingAgain = false;
}

void MVK_AppContextView::OnDeepLinkActivated(const QString& url)
{
    // Stored before the screen check, because the early return below relies on the link being
    // found here later.
    appModel->AbsoluteURL = url;
    // Following a link clears the popups, and start-up and sign-in would wait for theirs for ever.
    // The last step of signing in follows it instead.
    using namespace MVK_ScreenNames;
    const QStringList beforeHome{LOADING_SCREEN, SECURITY_CHECKS_SCREEN, LOGIN_SCREEN, OTP_SCREEN};
    if (beforeHome.contains(panelModel->CurrentScreen))
        return;
    MVK_MainThreadDispatcher::Instance().Enqueue(Guard([this] { appSignals->SetDeeplinking.Dispatch({}); }));
}

void MVK_AppContextView::OnSocketConnected()
{
    appModel->ServerTime.ConnectedAt = Clock::Get().UtcNow();
}

void MVK_AppContextView::OnSocketException(const MVK_SocketVo& event)
{
    // The exception is built only to carry the report, with the socket's ID and the whole event,
    // to the crash service; nothing is thrown.
    const QString report = Format("<MVK_AppContextView/OnSocketException/{0}> {1}", event.socketID, event.ToJson());
    crashReportService->LogException(std::runtime_error(report.toStdString()));
}

void MVK_AppContextView::OnServerTimeReceived(const MVK_SocketVo& event)
{
    // Reading the payload can throw JsonError. It is logged and goes no further, so a malformed
    // time message does not reach the signal's dispatcher.
    try {
        appModel->ServerTime.Initialize(event.GetData<MVK_ServerTimeResponseVo>().time);
    } catch (const JsonError& error) {
        MVK_Debug::LogErrorFormat("<MVK_AppContextView/OnServerTimeReceived> Exception: {0}", error.what());
    }
}

void MVK_AppContextView::OnSetConfig(const QString& configUrl, const MVK_BackendResponseVo& response)
{
    // A game's configuration is its lobby's business.
    if (configUrl != appModel->BuildConfig.Urls().configUrl)
        return;
    // Without readable data the previous configuration stays, and the security checks screen is
    // not opened from here.
    auto config = response.GetData<MVK_ConfigResponseVo>();
    if (!config)
        return;

    // The order matters: DownloadAssets reads the configuration from the model, so it must be
    // stored and initialized first, and the screen opens only once the model holds it.
    appModel->AppConfig = std::move(*config);
    appModel->AppConfig.Initialize();
    DownloadAssets();
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(MVK_ScreenNames::SECURITY_CHECKS_SCREEN));
}

void MVK_AppContextView::DownloadAssets()
{
    const MVK_ConfigResponseVo& config = appModel->AppConfig;
    for (const MVK_Json& json : config.assets.jsons)
        downloadService->DownloadJson(json);
    // The general banners are picked by tags, here with an empty list; the games' banners below
    // are loaded without such a choice.
    for (const MVK_Banner& banner : config.assets.GetBannersByTags(*appModel, {}))
        downloadService->LoadBanner(banner);
    for (const MVK_Game& game : config.games) {
        for (const MVK_Banner& banner : game.assets.banners)
            downloadService->LoadBanner(banner);
        for (const MVK_Json& json : game.assets.jsons)
            downloadService->DownloadJson(json);
    }
}

void MVK_AppContextView::OnJsonLoaded(const QString& name)
{
    // Files are recognized by parts of their names, in any case. With Hindi in use, "Ox_Hindi"
    // switches to Hindi again, while "Ox_English" does nothing. Any language but Hindi goes with
    // the "english" file.
    const auto names = [&](const char* word) { return name.contains(word, Qt::CaseInsensitive); };
    const auto language = localizationService->CurrentLanguage();
    if (names("ox") && names(language == MVK_LocalizationEnums::Language::hindi ? "hindi" : "english"))
        localizationService->SwitchLanguage(language);
    else if (names("profanity"))
        profanityService->Initialize();
}

} // namespace ostrel::app
