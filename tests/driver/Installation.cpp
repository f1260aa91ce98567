/*
 * Prepares the files an application under test starts from, all inside one temporary folder. The
 * configuration is derived from the development one and written out before it is loaded, while
 * preferences are edited through the program's own service, so they are stored as the application
 * reads them.
 */
#include "driver/Installation.h"

#include "core/preferences/MVK_CryptographyService.h"
#include "core/preferences/MVK_PreferencesService.h"
#include "driver/DriverError.h"
#include "platform/injection/Injector.h"
#include "platform/json/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceFile.h"
#include "support/Paths.h"

#include <QFile>
#include <QUrl>
#include <filesystem>

namespace ostrel::test {
namespace {

const QString UsualSandbox = "127.0.0.1:7350";

// Objects are merged key by key at every depth; anything else, arrays and null included, is
// replaced whole. {"a": {"b": 1, "c": 2}} with {"a": {"c": 3}} gives {"a": {"b": 1, "c": 3}}.
Json Merged(Json base, const Json& changes)
{
    if (!base.IsObject() || !changes.IsObject())
        return changes;
    for (const auto& [key, value] : changes.Members())
        base.Set(key, Merged(base[key], value));
    return base;
}

} // namespace

QString Installation::DataPath(const QString& relative) const
{
    return QDir(folder.filePath("data")).filePath(relative);
}

MVK_BuildConfig Installation::Configure(const QString& sandboxUrl, const Json& changes)
{
    QFile development(SourcePath("config/development.json"));
    QFile own(folder.filePath("config.json"));
    if (!development.open(QFile::ReadOnly) || !own.open(QFile::WriteOnly))
        throw DriverError("The test's build configuration cannot be made");

    // The replacement works on the raw text, so it reaches the address wherever it stands. Only
    // host and port are exchanged; the scheme and path around them stay.
    const QString text = QString::fromUtf8(development.readAll()).replace(UsualSandbox, QUrl(sandboxUrl).authority());
    // The log explains a failure, and the position is that of the test's machine.
    const Json forTests{{"debugLogs", true}, {"developmentPosition", nullptr}};
    // The test's changes are laid on last, so they can override the two settings above.
    own.write(Merged(Merged(Json::Parse(text), forTests), changes).Dump().toUtf8());
    // Closing flushes the text to disk, which Load then reads by name.
    own.close();
    return MVK_BuildConfig::Load(own.fileName());
}

void Installation::EditPreferences(const MVK_BuildConfig& config,
                                   const std::function<void(MVK_IPreferencesService&)>& edit)
{
    PreferenceFile file{DataFolder(DataPath())};
    const auto injector = std::make_shared<Injector>();
    injector->Share(std::make_shared<MVK_BuildConfig>(config));
    injector->Share<PreferenceFile>(file);
    injector->BindSingleton<MVK_ICryptographyService, MVK_CryptographyService>();
    injector->BindSingleton<MVK_IPreferencesService, MVK_PreferencesService>();
    edit(injector->Get<MVK_IPreferencesService>());
    injector->Clear();
}

void Installation::WithoutTrace(const std::function<void()>& action)
{
    namespace fs = std::filesystem;
    const fs::path data = folder.filePath("data").toStdString();
    const fs::path copy = folder.filePath("copy").toStdString();
    fs::copy(data, copy, fs::copy_options::recursive);
    action();
    // The changed folder has to go first, since a rename cannot replace a directory that still has
    // content.
    fs::remove_all(data);
    fs::rename(copy, data);
}

} // namespace ostrel::test
