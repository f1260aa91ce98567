#pragma once

#include <QStringList>
#include <optional>

namespace ostrel {

class JsonFields;

namespace MVK_BuildEnums {
enum class MVK_Environments { DEVELOPMENT, STAGE, PRODUCTION };
enum class MVK_Platforms { PLAYSTORE, APPSTORE, WEBSITE, CORVANE };
enum class MVK_Availability { LOCAL, GLOBAL };
enum class MVK_Version { BASE, PRO };

QStringList JsonNames(MVK_Environments);
QStringList JsonNames(MVK_Platforms);
QStringList JsonNames(MVK_Availability);
QStringList JsonNames(MVK_Version);
} // namespace MVK_BuildEnums

/// The server of each socket connection.
struct MVK_SocketUrls {
    QString zidureZizuvUrl;
    QString ludoUrl;
    QString treskoUrl;
    QString callbreakUrl;
    QString snakesAndLaddersUrl;
    QString megaTournamentUrl;
    QString rummyUrl;
    QString jinsorUrl;
    QString handCricketUrl;

    void Fields(JsonFields& f);
};

struct MVK_BuildUrls {
    QString apiUrl; ///< Every REST path is appended to it.
    QString configUrl; ///< The application's remote configuration.
    MVK_SocketUrls socketUrls;

    void Fields(JsonFields& f);
};

/// Web services that are not the operator's.
struct MVK_OutsideUrls {
    QString reverseGeocodingUrl; ///< Ends in "/"; "reverse?lat=..." is appended.
    QString ipLocationUrl; ///< The whole address, which ends in "/json/".

    void Fields(JsonFields& f);
};

/// The key material of the preference store: 16 printable ASCII characters each.
struct MVK_CryptographyConstants {
    QString PASSWORD_HASH;
    QString SALT_KEY;
    QString VI_KEY;

    void Fields(JsonFields& f);
};

struct MVK_FixedPosition {
    double latitude = 0;
    double longitude = 0;

    void Fields(JsonFields& f);
};

/// What is fixed when the program is built: one of the files in config/.
struct MVK_BuildConfig {
    MVK_BuildUrls developmentUrls;
    MVK_BuildUrls productionUrls;
    MVK_BuildEnums::MVK_Version version = MVK_BuildEnums::MVK_Version::PRO;
    MVK_BuildEnums::MVK_Platforms platform = MVK_BuildEnums::MVK_Platforms::WEBSITE;
    MVK_BuildEnums::MVK_Availability availability = MVK_BuildEnums::MVK_Availability::GLOBAL;
    MVK_BuildEnums::MVK_Environments environment = MVK_BuildEnums::MVK_Environments::DEVELOPMENT;
    bool isMaintenanceBypass = false;
    QString applicationIdentifier;
    QString applicationVersion;
    int bundleVersionCode = 0;
    QStringList restrictedPlugins; ///< For packaging tools; the program reads neither list.
    QStringList buildSymbols;

    QString maintenanceBypassKey;
    MVK_CryptographyConstants cryptography;
    MVK_OutsideUrls outsideUrls;
    /// "host" or "host:port": the platform's own server, and those to try when it does not answer.
    QString pingAddress;
    QStringList alternativePingAddresses;
    /// What the install-attribution and push-notification services know this application by.
    QString attributionKey;
    QString pushAppId;
    bool debugLogs = false;
    /// A font file in the legacy Hindi encoding. Without one, Hindi is drawn as Unicode.
    QString legacyHindiFont;
    /// Where a development build believes itself to be. Without one, the device is asked.
    std::optional<MVK_FixedPosition> developmentPosition;

    /// Reads and checks a file, or the compiled-in configuration when `path` is empty.
    /// Throws `std::runtime_error` with one line that says what is wrong.
    static MVK_BuildConfig Load(const QString& path = {});

    /// Stage builds use the production addresses.
    const MVK_BuildUrls& Urls() const;
    bool IsMaintenanceBypass() const { return isMaintenanceBypass; }
    const QString& MaintenanceBypassKey() const { return maintenanceBypassKey; }
    int BundleVersionCode() const { return bundleVersionCode; }

    void Fields(JsonFields& f);
};

} // namespace ostrel
