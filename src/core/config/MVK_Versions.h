#pragma once

#include <QString>

namespace ostrel {

class JsonFields;

/// The versions that the platform accepts. Each field is a comma-separated list whose last entry is the latest.
struct MVK_Versions {
    QString internalAppVersion = "";
    QString currentAppVersion = "";
    QString internalAppCode = "";
    QString currentAppCode = "";

    /// Sets `MVK_Constants::IS_UPDATE_AVAILABLE`.
    void Initialize() const;

    QString AvailableAppCodes() const;
    /// Whether a comma-separated list has the running version code as one of its entries.
    static bool ListsRunningCode(const QString& codes);
    static QString GetLatestVersion(const QString& versions);
    QString GetLatestCode() const;
    /// The latest public version with its code, as the player is shown it: "1.4.2.57".
    QString GetLatestVersion() const;

    /// An update is forced on a running version that is not listed, and offered to one that is not the latest.
    bool IsUpdateAvailable(bool& isForcedUpdate) const;
    static bool IsUpdateAvailable(const QString& versions, bool& isForcedUpdate);

    void Fields(JsonFields& f);
};

} // namespace ostrel
