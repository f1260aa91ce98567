#pragma once

#include <QString>

namespace ostrel {

class JsonFields;

/// Switches of behaviour. They are also stored, so the last known ones hold until the configuration arrives.
struct MVK_Features {
    bool openContentExternally = true;
    bool openSupportPageExternally = false;
    bool useHttpWebRequest = false;
    bool acceptAllCertificates = false; ///< Carried, never obeyed: certificates are always checked.
    QString allowedPlatformsForRestrictedStateUsers = "Editor, Android, iOS";

    bool AllowRestrictedStateUsers() const { return allowedPlatformsForRestrictedStateUsers.contains("Android"); }

    void Fields(JsonFields& f);
};

} // namespace ostrel
