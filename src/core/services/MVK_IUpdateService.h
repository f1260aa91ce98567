#pragma once

#include <QString>

namespace ostrel {

/// Installs a newer version: by the updater module, or else by the store and then the download link.
class MVK_IUpdateService {
public:
    virtual ~MVK_IUpdateService() = default;

    virtual void Initialize() = 0;
    /// False when the attempt failed; the caller then opens the link itself.
    virtual bool Update(const QString& apkDownloadLink, const QString& version) = 0;
};

} // namespace ostrel
