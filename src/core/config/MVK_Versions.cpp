#include "core/config/MVK_Versions.h"

#include "core/build/MVK_Constants.h"
#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"

namespace ostrel {
namespace {

QStringList Entries(const QString& list)
{
    QStringList entries;
    for (const QString& entry : list.split(u',')) {
        if (!entry.trimmed().isEmpty())
            entries.append(entry.trimmed());
    }
    return entries;
}

} // namespace

void MVK_Versions::Initialize() const
{
    const bool isLatest = GetLatestVersion(currentAppVersion) == MVK_Constants::APP_VERSION
        && GetLatestCode() == ToText(MVK_Constants::APP_VERSION_CODE);
    MVK_Constants::IS_UPDATE_AVAILABLE = !isLatest && !ListsRunningCode(internalAppCode);
}

QString MVK_Versions::AvailableAppCodes() const
{
    return currentAppCode + u',' + internalAppCode;
}

bool MVK_Versions::ListsRunningCode(const QString& codes)
{
    return Entries(codes).contains(ToText(MVK_Constants::APP_VERSION_CODE));
}

QString MVK_Versions::GetLatestVersion(const QString& versions)
{
    const QStringList entries = Entries(versions);
    return entries.isEmpty() ? "" : entries.last();
}

QString MVK_Versions::GetLatestCode() const
{
    return GetLatestVersion(currentAppCode);
}

QString MVK_Versions::GetLatestVersion() const
{
    return Format("{0}.{1}", GetLatestVersion(currentAppVersion), GetLatestCode());
}

bool MVK_Versions::IsUpdateAvailable(bool& isForcedUpdate) const
{
    const bool isAvailable = IsUpdateAvailable(currentAppVersion, isForcedUpdate);
    return isForcedUpdate ? IsUpdateAvailable(internalAppVersion, isForcedUpdate) : isAvailable;
}

bool MVK_Versions::IsUpdateAvailable(const QString& versions, bool& isForcedUpdate)
{
    isForcedUpdate = !Entries(versions).contains(MVK_Constants::APP_VERSION);
    return isForcedUpdate || GetLatestVersion(versions) != MVK_Constants::APP_VERSION;
}

void MVK_Versions::Fields(JsonFields& f)
{
    f("internalAndroidVersion", internalAppVersion)("currentAndroidVersion", currentAppVersion);
    f("internalAndroidCode", internalAppCode)("currentAndroidCode", currentAppCode);
}

} // namespace ostrel
