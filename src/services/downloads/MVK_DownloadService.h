#pragma once

#include "core/services/MVK_IDownloadService.h"
#include "platform/injection/Inject.h"

#include <QCache>
#include <QImage>
#include <QSet>

namespace ostrel {
class DataFolder;
class Device;
class HttpClient;
class MVK_ICrashReportService;
struct HttpRequest;
struct HttpResponse;
} // namespace ostrel

namespace ostrel::services {

class MVK_DownloadService : public MVK_IDownloadService, public Service {
public:
    /// Nothing to prepare: a folder is made by the first file that goes into it.
    void Initialize() override { }
    void LoadBanner(const std::optional<MVK_Banner>& banner) override;
    void DownloadJson(const MVK_Json& json) override;
    void LoadBundle(const MVK_Bundle& bundle) override;
    void ClearDownloads() override;

    /// A longer picture or data file is refused unread: each is decoded at once, and a huge one would stop the frames.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

private:
    static constexpr qsizetype DecodedBannerBytes = 12 * 1024 * 1024;

    void OnBannerDownloaded(const MVK_Banner& banner, const HttpResponse& response);
    void DecodeBanner(const MVK_Banner& banner, const QByteArray& bytes);
    void Decode(const MVK_Banner& banner, const QByteArray& bytes);
    Routine DecodeInTurn();
    void OnJsonDownloaded(const MVK_Json& json, const HttpResponse& response);

    void DownloadBundle(const MVK_Bundle& bundle);
    Routine ReportProgress(std::shared_ptr<const MVK_DownloadProgressVo> progress);
    void OnBundleDownloaded(const MVK_Bundle& bundle, const HttpResponse& response);
    void MountBundle(const MVK_Bundle& bundle, const QByteArray& bytes);
    void OnBundleDownloadFailed(const MVK_Bundle& bundle, const QString& reason, const QString& message);

    /// Sends the request unless a file of that name is on its way already.
    void Download(const char* operation, const QString& name, const HttpRequest& request,
                  std::function<void(const HttpResponse&)> onEnded);
    /// Returns the error's text, or nothing when the file was written.
    std::optional<QString> Store(const char* operation, const QString& path, const QByteArray& bytes);
    QString PathOf(const QString& folder, const QString& name) const;
    void Report(const char* operation, const std::exception& error);
    void ShowErrorToast(const QString& error);

    Inject<MVK_ICrashReportService> crashReportService{this};
    Inject<HttpClient> httpClient{this};
    Inject<DataFolder> dataFolder{this};
    Inject<Device> device{this};
    /// File names, of all three kinds.
    QSet<QString> currentDownloads;
    /// By the file's content. The home screen asks for all its pictures each time it opens.
    QCache<QByteArray, QImage> decodedBanners{DecodedBannerBytes};
    /// Pictures that wait to be decoded, one a frame, so that a screen full of new ones opens without a long frame.
    QList<std::pair<MVK_Banner, QByteArray>> undecoded;
    RoutineHandle decoding;
};

} // namespace ostrel::services
