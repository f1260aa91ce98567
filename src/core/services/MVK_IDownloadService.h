#pragma once

#include "core/config/MVK_Assets.h"
#include "platform/signals/Signal.h"

#include <QImage>
#include <memory>
#include <optional>

namespace ostrel {

class ContentBundle;

struct MVK_DownloadProgressVo {
    float currentProgress = 0; ///< Percent, 0 to 100.
    float downloadedSize = 0; ///< Megabytes received.

    /// The whole size in megabytes, estimated from the two fields.
    QString TotalSize() const;
};

struct MVK_ContentBundleDownloadVo {
    static inline const QString IncorrectBundle = "incorrectBundle";
    static inline const QString DownloadFail = "downloadFail";
    static inline const QString DiskFull = "diskFull";
    static inline const QString DiskIssue = "diskIssue";

    QString failureReason; ///< One of the above; empty on success.
    QString errorMessage;
    MVK_Bundle bundle; ///< What was asked for.
    std::shared_ptr<ContentBundle> contentBundle; ///< Null on failure.
};

/// Fetches and caches banners, data files and content bundles. Every listener gets every result and picks its own by
/// name. A cached banner or bundle is delivered before the call returns, so listen first.
class MVK_IDownloadService {
public:
    /// The picture (null on failure) and the banner's name (empty when no banner was given).
    Signal<QImage, QString> OnBannerLoaded;
    /// The name of the data file that has just been stored.
    Signal<QString> OnJsonLoaded;
    Signal<MVK_DownloadProgressVo> OnBundleDownloading;
    Signal<MVK_ContentBundleDownloadVo> OnBundleLoaded;

    virtual ~MVK_IDownloadService() = default;

    virtual void Initialize() = 0;
    virtual void LoadBanner(const std::optional<MVK_Banner>& banner) = 0;
    /// Always fetches anew.
    virtual void DownloadJson(const MVK_Json& json) = 0;
    virtual void LoadBundle(const MVK_Bundle& bundle) = 0;
    /// Empties the cache. Downloads that are running go on.
    virtual void ClearDownloads() = 0;
};

} // namespace ostrel
