#pragma once

#include "core/build/MVK_BuildConfig.h"
#include "core/scheduling/MVK_MainThreadDispatcher.h"
#include "platform/audio/AudioMixer.h"
#include "platform/device/Device.h"
#include "platform/injection/Injector.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTraffic.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::app {

/// The whole program but for its command line: the platform's objects, and the main scene on top of them.
class Application {
public:
    struct Options {
        MVK_BuildConfig config;
        /// The user's standard place when empty.
        QString dataFolder;
        QString launchUrl;
        /// Tests step the clock themselves, and stand in for the desktop.
        Clock::Mode clockMode = Clock::Mode::Real;
        std::shared_ptr<DeviceBackend> deviceBackend;
    };

    explicit Application(Options options);
    /// Saves nothing, so it is as good as a kill; `Quit` is the orderly end.
    ~Application();

    /// Loads the main scene and shows the window.
    void Start();
    void Quit();

    /// What is bound to a type: the platform's objects at once, models and services after `Start`.
    template <class T>
    T& Get()
    {
        return GetInjector().Get<T>();
    }

private:
    void InstallNativeModules();
    void WritePreferencesAfterFrames();
    void FlushCallLogWhenLeft();
    Injector& GetInjector();

    // Each may use those above it, to the last.
    MVK_BuildConfig config;
    Clock clock;
    MVK_MainThreadDispatcher dispatcher;
    DataFolder dataFolder;
    PreferenceFile preferences;
    NetworkTraffic traffic;
    HttpClient httpClient;
    AudioMixer mixer;
    Device device;
    Stage stage;
    /// What answers behind the device's bridge.
    std::vector<std::unique_ptr<Owner>> nativeModules;
    bool isPaused = false;
    bool isFocused = true;
    bool isQuitting = false;
};

} // namespace ostrel::app
