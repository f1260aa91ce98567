#include "services/analytics/MVK_CrashReportService.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "platform/device/OutsideServices.h"

namespace ostrel::services {

void MVK_CrashReportService::PostConstruct()
{
    Listen(MVK_Debug::Breadcrumb(), &MVK_CrashReportService::Log);
}

void MVK_CrashReportService::Initialize()
{
    deviceLog.emplace([client = device->Outside().crashReports](const QString& message, const QString& origin) {
        client->Log(message + '\n' + origin);
    });

    const DeviceInfo& info = device->Info();
    SetCustomKey("Version", "Pro");
    SetCustomKey("Availability", "Global");
    SetCustomKey("Platform", "Website");
    SetCustomKey("Environment", "Production");
    SetCustomKey("Identifier", appModel->BuildConfig.applicationIdentifier);
    SetCustomKey("Installer", info.installerName);
    SetCustomKey("InstallMode", info.installMode);
    SetCustomKey("RuntimePlatform", info.platformName);
    SetCustomKey("SystemLanguage", info.systemLanguage);
    MVK_Debug::Log("<MVK_CrashReportService/Initialize>");
}

void MVK_CrashReportService::Login(const QString& name, const QString&, const QString& uniqueId, const QString&)
{
    if (!uniqueId.isEmpty())
        Client().SetUserId(uniqueId);
    SetCustomKey("Name", name);
    SetCustomKey("UserID", uniqueId);
}

void MVK_CrashReportService::Log(const QString& message)
{
    Client().Log(message);
}

void MVK_CrashReportService::LogException(const std::exception& exception)
{
    Client().RecordException(QString::fromUtf8(exception.what()));
}

void MVK_CrashReportService::SetCustomKey(const QString& key, const QString& value)
{
    if (!key.isEmpty() && !value.isEmpty())
        Client().SetCustomKey(key, value);
}

CrashReportClient& MVK_CrashReportService::Client() const
{
    return *device->Outside().crashReports;
}

} // namespace ostrel::services
