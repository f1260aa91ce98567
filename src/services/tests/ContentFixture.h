/*
 * Builds the platform layer that content services need, with real files in a temporary folder, a
 * fake device and a clock in manual mode. The constructor shares or binds what the services ask
 * the injector for, after which a test stores its data files, obtains a service with Create and
 * looks for log lines with Logged.
 */
#pragma once

#include "core/build/MVK_BuildConfig.h"
#include "core/logging/MVK_Debug.h"
#include "core/preferences/MVK_CryptographyService.h"
#include "core/preferences/MVK_PreferencesService.h"
#include "platform/device/Device.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceFile.h"
#include "support/FakeDevice.h"

#include <gmock/gmock.h>

namespace ostrel::test {

/// The platform under the services for texts, sounds and downloads, on an empty data folder.
class ContentFixture : public testing::Test, public Owner {
protected:
    ContentFixture()
    {
        injector.Share<MVK_BuildConfig>(config);
        injector.Share<DataFolder>(dataFolder);
        injector.Share<PreferenceFile>(preferenceFile);
        injector.Share<Device>(device);
        injector.BindSingleton<MVK_ICryptographyService, MVK_CryptographyService>();
        injector.BindSingleton<MVK_IPreferencesService, MVK_PreferencesService>();
        MVK_Debug::isDebugLogsEnabled = false;
        // Keeps each breadcrumb line, which is what Logged searches.
        Listen(MVK_Debug::Breadcrumb(), [this](const QString& line) { log.append(line); });
    }

    /// A new instance each time, as after a restart.
    template <class T>
    T& Create()
    {
        // Binding again before Get is what replaces the instance of an earlier Create.
        injector.BindSingleton<T>();
        return injector.Get<T>();
    }

    void StoreDataFile(const QString& name, const QByteArray& json)
    {
        // The name "config" is written to Jsons/config.json in the data folder.
        WriteFileAtomically(dataFolder.Path("Jsons/" + name + ".json"), json);
    }

    bool Logged(const QString& fragment) const { return !log.filter(fragment).isEmpty(); }

    // Members are initialised in the order of declaration, so folder must stay above dataFolder,
    // dataFolder above preferenceFile, machine above device and stage above injector.
    QTemporaryDir folder;
    MVK_BuildConfig config = MVK_BuildConfig::Load();
    Clock clock{Clock::Mode::Manual};
    DataFolder dataFolder{folder.filePath("data")};
    PreferenceFile preferenceFile{dataFolder};
    std::shared_ptr<FakeDevice> machine = std::make_shared<FakeDevice>();
    Device device{{.dataFolder = folder.path(), .backend = machine}};
    Stage stage;
    Injector& injector = *stage.GetInjector();
    QStringList log;
};

} // namespace ostrel::test
