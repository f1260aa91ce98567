#pragma once

#include <QString>
#include <functional>

namespace ostrel {

namespace Permission {
inline const QString Camera = "android.permission.CAMERA";
inline const QString FineLocation = "android.permission.ACCESS_FINE_LOCATION";
inline const QString PostNotifications = "android.permission.POST_NOTIFICATIONS";
inline const QString ReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
} // namespace Permission

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };
using PermissionCallback = std::function<void(PermissionAnswer)>;

/// Receives the path of a picked file or of a picture just taken; empty when the player cancelled.
using PathCallback = std::function<void(const QString& path)>;

struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

struct ShareRequest {
    QString title;
    QString subject;
    QString text;
    QString link;
    QString file; ///< Path of a picture to attach; may be empty.
};

enum class ShareResult { Unknown, Shared, NotShared };
using ShareCallback = std::function<void(ShareResult)>;

} // namespace ostrel
