#include "core/build/MVK_BuildConfig.h"

#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace ostrel {
namespace {

const QString BuiltInPath = ":/Config/BuildConfig";

void Require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

/// Every text below `json` is an address.
void CheckAddresses(const Json& json, const QString& name)
{
    static const QStringList schemes{"http", "https", "ws", "wss"};
    for (const auto& [key, member] : json.Members())
        CheckAddresses(member, name + u'.' + key);
    if (json.IsObject())
        return;
    const QUrl url(json.AsText(), QUrl::StrictMode);
    Require(url.isValid() && schemes.contains(url.scheme()) && !url.host().isEmpty(),
            name + ": expected a web address");
}

void Check(const MVK_BuildConfig& config)
{
    const bool isDevelopment = config.environment == MVK_BuildEnums::MVK_Environments::DEVELOPMENT;
    CheckAddresses(ToJsonValue(config.Urls()), isDevelopment ? "developmentUrls" : "productionUrls");
    CheckAddresses(ToJsonValue(config.outsideUrls), "outsideUrls");

    static const QRegularExpression keyPattern(R"(\A[ -~]{16}\z)");
    const Json keys = ToJsonValue(config.cryptography);
    for (const auto& [name, key] : keys.Members()) {
        Require(key.AsText().contains(keyPattern),
                Format("cryptography.{0}: expected 16 printable ASCII characters", name));
    }

    Require(!config.applicationVersion.isEmpty(), "applicationVersion: expected a version name");
    Require(!config.isMaintenanceBypass || !config.maintenanceBypassKey.isEmpty(),
            "maintenanceBypassKey: expected a key, since isMaintenanceBypass is set");
}

} // namespace

QStringList MVK_BuildEnums::JsonNames(MVK_Environments)
{
    return {"DEVELOPMENT", "STAGE", "PRODUCTION"};
}

QStringList MVK_BuildEnums::JsonNames(MVK_Platforms)
{
    return {"PLAYSTORE", "APPSTORE", "WEBSITE", "CORVANE"};
}

QStringList MVK_BuildEnums::JsonNames(MVK_Availability)
{
    return {"LOCAL", "GLOBAL"};
}

QStringList MVK_BuildEnums::JsonNames(MVK_Version)
{
    return {"BASE", "PRO"};
}

void MVK_SocketUrls::Fields(JsonFields& f)
{
    f("zidureZizuvUrl", zidureZizuvUrl)("ludoUrl", ludoUrl)("treskoUrl", treskoUrl)("callbreakUrl", callbreakUrl);
    f("snakesAndLaddersUrl", snakesAndLaddersUrl)("megaTournamentUrl", megaTournamentUrl)("rummyUrl", rummyUrl);
    f("jinsorUrl", jinsorUrl)("handCricketUrl", handCricketUrl);
}

void MVK_BuildUrls::Fields(JsonFields& f)
{
    f("apiUrl", apiUrl)("configUrl", configUrl)("socketUrls", socketUrls);
}

void MVK_OutsideUrls::Fields(JsonFields& f)
{
    f("reverseGeocodingUrl", reverseGeocodingUrl)("ipLocationUrl", ipLocationUrl);
}

void MVK_CryptographyConstants::Fields(JsonFields& f)
{
    f("passwordHash", PASSWORD_HASH)("saltKey", SALT_KEY)("viKey", VI_KEY);
}

void MVK_FixedPosition::Fields(JsonFields& f)
{
    f("latitude", latitude)("longitude", longitude);
}

void MVK_BuildConfig::Fields(JsonFields& f)
{
    f("developmentUrls", developmentUrls)("productionUrls", productionUrls);
    f("version", version)("platform", platform)("availability", availability)("environment", environment);
    f("isMaintenanceBypass", isMaintenanceBypass)("applicationIdentifier", applicationIdentifier);
    f("applicationVersion", applicationVersion)("bundleVersionCode", bundleVersionCode);
    f("restrictedPlugins", restrictedPlugins)("buildSymbols", buildSymbols);
    f("maintenanceBypassKey", maintenanceBypassKey)("cryptography", cryptography)("outsideUrls", outsideUrls);
    f("pingAddress", pingAddress)("alternativePingAddresses", alternativePingAddresses)("debugLogs", debugLogs);
    f("attributionKey", attributionKey)("pushAppId", pushAppId);
    f("legacyHindiFont", legacyHindiFont)("developmentPosition", developmentPosition);
}

MVK_BuildConfig MVK_BuildConfig::Load(const QString& path)
{
    QFile file(path.isEmpty() ? BuiltInPath : path);
    try {
        const bool isOpen = file.open(QIODevice::ReadOnly);
        Require(isOpen, file.errorString());
        const auto config = FromJsonValue<MVK_BuildConfig>(Json::ParseUtf8(file.readAll()));
        Check(config);
        return config;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(Format("Bad configuration {0}: {1}", file.fileName(), error.what()).toStdString());
    }
}

const MVK_BuildUrls& MVK_BuildConfig::Urls() const
{
    return environment == MVK_BuildEnums::MVK_Environments::DEVELOPMENT ? developmentUrls : productionUrls;
}

} // namespace ostrel
