#pragma once

#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

/// Where the download service leaves data files for the services that read them.
namespace ostrel::services::DataFiles {

inline const QString Folder = "Jsons";

/// The downloaded copy of `name`.json; empty when there is none.
inline QByteArray ReadDownloaded(const DataFolder& dataFolder, const QString& name)
{
    return ReadFile(dataFolder.Path(Folder + '/' + name + ".json")).value_or(QByteArray());
}

} // namespace ostrel::services::DataFiles
