#pragma once

#include <QStringList>

namespace ostrel::MVK_Manifestor {

inline const QString ANDROID_MANIFEST_PATH = "android/AndroidManifest.xml";
inline const QString APPLINK_ACTIVITY_NAME = "com.ostrel.player.OstrelActivity";

/// Writes the activity that starts the program and receives its links ("osg" or "osg://") into the manifest below
/// `dataFolder`, in place of an earlier one. Throws `std::runtime_error`, and then leaves the file as it was.
void UpdateManifest(const QString& dataFolder, const QStringList& appSchemes);

} // namespace ostrel::MVK_Manifestor
