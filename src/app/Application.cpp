#include "app/Application.h"

#include "app/modules/NetworkModule.h"
#include "app/standins/StandIns.h"
#include "core/build/MVK_Constants.h"
#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/device/CallLog.h"
#include "platform/device/OutsideServices.h"
#include "platform/injection/Context.h"
#include "ui/theme/Theme.h"

#include <QQuickWindow>
#include <malloc.h>

namespace ostrel::app {
namespace {

Device::Options DeviceOptions(const Application::Options& options, const DataFolder& dataFolder)
{
    Device::Options device{
        .dataFolder = dataFolder.Path(), .launchUrl = options.launchUrl, .backend = options.deviceBackend};
    for (const QString& scheme : {MVK_Constants::APP_SCHEME, MVK_Constants::PRO_SCHEME, MVK_Constants::BASE_SCHEME})
        device.ownSchemes.append(scheme.section(u':', 0, 0));
    if (const auto& position = options.config.developmentPosition; position && !OSTREL_PRODUCTION)
        device.fixedPosition = GeoPosition{position->latitude, position->longitude};
    return device;
}

} // namespace

Application::Application(Options options)
    : config(options.config)
    , clock(options.clockMode)
    , dataFolder(options.dataFolder)
    , preferences(dataFolder)
    , httpClient(traffic)
    , device(DeviceOptions(options, dataFolder))
{
    // Workers are rare and brief here. With heaps of their own, what they free is never used again.
    mallopt(M_ARENA_MAX, 1);
    MVK_Debug::isDebugLogsEnabled = config.debugLogs;
    device.SetWindow(&stage.Window());
    device.Translate = [this](const QString& key) { return Get<MVK_ILocalizationService>().GetText(key); };
    InstallNativeModules();
    stage.Listen(stage.PauseChanged, &mixer, &AudioMixer::SetPaused);
    // The spares are built in quiet frames, and a frame that handles the server's message is none.
    stage.Listen(traffic.MessageReceived, [this] { stage.PutOffSpares(); });
    WritePreferencesAfterFrames();
    FlushCallLogWhenLeft();

    Injector& injector = *stage.GetInjector();
    injector.Share<MVK_BuildConfig>(config);
    injector.Share<DataFolder>(dataFolder);
    injector.Share<PreferenceFile>(preferences);
    injector.Share<NetworkTraffic>(traffic);
    injector.Share<HttpClient>(httpClient);
    injector.Share<AudioMixer>(mixer);
    injector.Share<Device>(device);
}

Application::~Application() = default;

void Application::Start()
{
    stage.LoadMainScene("Main");
    stage.Window().setTitle("Ostrel");
    stage.Window().setColor(Theme::Ground);
    stage.Window().show();
    // The sound device, and the media library that opens it, can wait for the frame after the first.
    if (!clock.IsManual()) {
        QObject::connect(
            &stage.Window(), &QQuickWindow::frameSwapped, &stage.Window(), [this] { mixer.OpenOutput(); },
            Qt::SingleShotConnection);
    }
}

void Application::Quit()
{
    stage.Quitting.Dispatch();
}

void Application::WritePreferencesAfterFrames()
{
    // A frame's changes go to disk once, after it and off this thread. They go at once while the program may be ended
    // without a word: in the background, out of focus, or on its way out.
    const auto writeAtOnce = [this] { preferences.SetDeferred(!isPaused && isFocused && !isQuitting); };
    writeAtOnce();
    stage.Listen(clock.FrameEnding, [this] { preferences.Save(); });
    stage.Listen(stage.PauseChanged, [this, writeAtOnce](bool paused) {
        isPaused = paused;
        writeAtOnce();
    });
    stage.Listen(stage.FocusChanged, [this, writeAtOnce](bool focused) {
        isFocused = focused;
        writeAtOnce();
    });
    stage.Listen(stage.Quitting, [this, writeAtOnce] {
        isQuitting = true;
        writeAtOnce();
    });
}

void Application::FlushCallLogWhenLeft()
{
    // Its writer is a moment behind; in the background, out of focus or on its way out the program may be ended first.
    const auto flush = [this] {
        if (const auto& log = device.Outside().log)
            log->Flush();
    };
    stage.Listen(stage.PauseChanged, [flush](bool paused) {
        if (paused)
            flush();
    });
    stage.Listen(stage.FocusChanged, [flush](bool focused) {
        if (!focused)
            flush();
    });
    stage.Listen(stage.Quitting, flush);
}

void Application::InstallNativeModules()
{
    nativeModules.push_back(std::make_unique<NetworkModule>(device.Bridge()));
#if !OSTREL_PRODUCTION
    nativeModules.push_back(std::make_unique<StandIns>(device.Bridge(), httpClient, stage, config.Urls().apiUrl));
#endif
}

Injector& Application::GetInjector()
{
    return stage.MainContext() ? *stage.MainContext()->injector : *stage.GetInjector();
}

} // namespace ostrel::app
