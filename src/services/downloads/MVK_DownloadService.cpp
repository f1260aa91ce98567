/*
 * Fetches banners, JSON files and content bundles, keeps them in the data folder and tells
 * listeners through signals. Banners and bundles are looked for on disk first, while a JSON
 * request goes straight to the network. Names are checked before they become paths. Download then
 * allows one request per name at a time, and its callbacks store the body before it is decoded,
 * mounted or announced. A banner or bundle that proves unusable is deleted, so that a later
 * request can fetch it afresh.
 */
#include "services/downloads/MVK_DownloadService.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_ICrashReportService.h"
#include "platform/bundles/ContentBundle.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "services/downloads/DataFiles.h"

#include <QDir>

namespace ostrel::services {
namespace {

using Outcome = MVK_ContentBundleDownloadVo;

const QString BannerFolder = "Banners";
const QString BundleFolder = "Bundles";
const QString BadName = "Not a plain file name";
// Decimal megabytes: 2,500,000 bytes are reported as 2.5.
constexpr double BytesPerMegabyte = 1'000'000;
constexpr float Complete = 100;

// Goes by the wording of the error, so this phrase must match the one in the file error. It
// decides the text of the toast and whether a bundle fails as DiskFull or DiskIssue.
bool IsDiskFull(const QString& error)
{
    return error.contains("Disk full", Qt::CaseInsensitive);
}

/// Names come from the remote configuration, and must not lead out of the cache.
bool AcceptName(const QString& name)
{
    const bool isPlain = DataFolder::IsPlainFileName(name);
    if (!isPlain)
        MVK_Debug::LogErrorFormat("<MVK_DownloadService/AcceptName> {0}: '{1}'", BadName, name);
    return isPlain;
}

} // namespace

// A missing banner or a refused name is answered at once with a null image, so listeners are not
// left waiting. A name that is already downloading starts no second request.
void MVK_DownloadService::LoadBanner(const std::optional<MVK_Banner>& banner)
{
    if (!banner)
        OnBannerLoaded.Dispatch({}, {});
    else if (!AcceptName(banner->name))
        OnBannerLoaded.Dispatch({}, banner->name);
    else if (const auto cached = ReadFile(PathOf(BannerFolder, banner->name)))
        DecodeBanner(*banner, *cached);
    else
        Download("DownloadBanner", banner->name, {.url = banner->downloadLink, .maxBytes = MaxFileBytes},
                 std::bind_front(&MVK_DownloadService::OnBannerDownloaded, this, *banner));
}

void MVK_DownloadService::OnBannerDownloaded(const MVK_Banner& banner, const HttpResponse& response)
{
    // The body is stored only after a good response, and a failed write counts like a failed
    // download: the banner is not shown from memory.
    const auto error =
        response.IsOk() ? Store("WriteBannerData", PathOf(BannerFolder, banner.name), response.body) : response.error;
    if (error) {
        MVK_Debug::LogErrorFormat("<MVK_DownloadService/DownloadBanner> Banner Download Failed: {0}, Error: {1}",
                                  banner.downloadLink, response.error);
        ShowErrorToast(*error);
        OnBannerLoaded.Dispatch({}, banner.name);
        return;
    }
    MVK_Debug::LogFormat("<MVK_DownloadService/DownloadBanner> Downloaded: {0}", banner.downloadLink);
    DecodeBanner(banner, response.body);
}

void MVK_DownloadService::DecodeBanner(const MVK_Banner& banner, const QByteArray& bytes)
{
    // Known bytes are answered at once, but only while nothing is queued, so they cannot overtake
    // banners that were asked for earlier.
    if (decodedBanners.contains(bytes) && undecoded.isEmpty())
        return Decode(banner, bytes);
    undecoded.append({banner, bytes});
    if (!decoding.IsRunning())
        decoding = StartRoutine(DecodeInTurn());
}

// Decodes one banner per frame, so that a batch of pictures does not hold up a single frame. The
// queue is checked again on each pass, so banners added meanwhile, even by a listener, are still
// taken.
Routine MVK_DownloadService::DecodeInTurn()
{
    while (!undecoded.isEmpty()) {
        const auto [banner, bytes] = undecoded.takeFirst();
        Decode(banner, bytes);
        co_await NextFrame();
    }
}

void MVK_DownloadService::Decode(const MVK_Banner& banner, const QByteArray& bytes)
{
    const QImage* known = decodedBanners.object(bytes);
    // A copy that shares its pixels, not the cache's pointer: the cache may discard an entry on
    // insertion, and the image must still reach listeners.
    const QImage image = known ? *known : QImage::fromData(bytes);
    if (image.isNull()) {
        Report("LoadBanner", std::runtime_error(Format("'{0}' is not a picture", banner.name).toStdString()));
        // If it stayed, the same bytes would be read from disk and fail again at the next request.
        if (const QString path = PathOf(BannerFolder, banner.name); QFile::remove(path))
            MVK_Debug::LogFormat("<MVK_DownloadService/LoadBanner> Banner Deleted: {0}", path);
    } else if (!known) {
        // The cache owns the new image. The bytes are its key and count towards the cost: 400,000
        // bytes of pixels from a 50,000 byte file cost 450,000.
        decodedBanners.insert(bytes, new QImage(image), image.sizeInBytes() + bytes.size());
    }
    OnBannerLoaded.Dispatch(image, banner.name);
}

void MVK_DownloadService::DownloadJson(const MVK_Json& json)
{
    if (AcceptName(json.name))
        Download("DownloadJsonFile", json.name, {.url = json.downloadLink, .maxBytes = MaxFileBytes},
                 std::bind_front(&MVK_DownloadService::OnJsonDownloaded, this, json));
}

// The signal carries only the name, so it is sent after the file has been written. A failure shows
// a toast and sends no signal.
void MVK_DownloadService::OnJsonDownloaded(const MVK_Json& json, const HttpResponse& response)
{
    if (!response.IsOk()) {
        MVK_Debug::LogErrorFormat("<MVK_DownloadService/DownloadJsonFile> Json Download Failed: {0}, Error: {1}",
                                  json.downloadLink, response.error);
        ShowErrorToast(response.error);
        return;
    }
    // An empty body is ignored, and an earlier copy on disk is kept.
    if (response.body.isEmpty())
        return;
    if (const auto error = Store("WriteJsonData", PathOf(DataFiles::Folder, json.name), response.body)) {
        ShowErrorToast(*error);
        return;
    }
    MVK_Debug::LogFormat("<MVK_DownloadService/DownloadJsonFile> Downloaded: {0}", json.downloadLink);
    OnJsonLoaded.Dispatch(json.name);
}

// A bundle that is already downloading must not reach DownloadBundle again: Download would ignore
// the request, but a second progress routine would start with nothing to stop it.
void MVK_DownloadService::LoadBundle(const MVK_Bundle& bundle)
{
    if (!AcceptName(bundle.name)) {
        OnBundleLoaded.Dispatch({.failureReason = Outcome::DownloadFail, .errorMessage = BadName, .bundle = bundle});
        return;
    }
    // A cached copy with another checksum is outdated or damaged; either way the cure is a fresh one.
    const auto cached = ReadFile(PathOf(BundleFolder, bundle.name));
    if (cached && ContentBundle::HasChecksum(*cached, bundle.sha256))
        MountBundle(bundle, *cached);
    else if (!currentDownloads.contains(bundle.name))
        DownloadBundle(bundle);
}

// The request, its callback and the progress routine share one record, which lives as long as any
// of them holds it. The routine's handle is made before the request, because the callback captures
// it, and is filled in afterwards.
void MVK_DownloadService::DownloadBundle(const MVK_Bundle& bundle)
{
    const auto progress = std::make_shared<MVK_DownloadProgressVo>();
    const auto onProgress = [progress](qint64 received, qint64 total) {
        // With an unknown total the percentage stays 0. 500,000 of 2,000,000 bytes gives 25
        // percent and 0.5 megabytes.
        progress->currentProgress = total > 0 ? std::min(Complete, Complete * received / total) : 0;
        progress->downloadedSize = float(received / BytesPerMegabyte);
    };
    const auto reporting = std::make_shared<RoutineHandle>();
    Download("DownloadBundle", bundle.name, {.url = bundle.downloadLink, .onProgress = onProgress, .maxBytes = 0},
             [this, bundle, progress, onProgress, reporting](const HttpResponse& response) {
                 // Stopped first, or the routine would go on reporting progress after the bundle's
                 // outcome.
                 reporting->Stop();
                 if (response.IsOk())
                     onProgress(response.body.size(), response.body.size());
                 // A last report, since the routine may not have run after the final bytes came.
                 // After a failure it repeats the last figures.
                 OnBundleDownloading.Dispatch(*progress);
                 OnBundleDownloaded(bundle, response);
             });
    *reporting = StartRoutine(ReportProgress(progress));
}

// Reports once a frame, however often the network calls back, and ends only when its handle is
// stopped.
Routine MVK_DownloadService::ReportProgress(std::shared_ptr<const MVK_DownloadProgressVo> progress)
{
    for (;;) {
        OnBundleDownloading.Dispatch(*progress);
        co_await NextFrame();
    }
}

void MVK_DownloadService::OnBundleDownloaded(const MVK_Bundle& bundle, const HttpResponse& response)
{
    if (!response.IsOk()) {
        MVK_Debug::LogErrorFormat("<MVK_DownloadService/DownloadBundle> Bundle Download Failed: {0}, Error: {1}",
                                  bundle.downloadLink, response.error);
        OnBundleDownloadFailed(bundle, Outcome::DownloadFail, response.error);
        return;
    }
    MVK_Debug::LogFormat("<MVK_DownloadService/DownloadBundle> Downloaded: {0}", bundle.downloadLink);
    // Stored before its checksum is compared; on a mismatch MountBundle has the file deleted
    // again.
    if (const auto error = Store("WriteBundleData", PathOf(BundleFolder, bundle.name), response.body))
        OnBundleDownloadFailed(bundle, IsDiskFull(*error) ? Outcome::DiskFull : Outcome::DiskIssue, *error);
    else
        MountBundle(bundle, response.body);
}

// A checksum mismatch is reported and becomes IncorrectBundle; other exceptions pass through. If
// loading gives no bundle without throwing, the outcome is the same with an empty message.
void MVK_DownloadService::MountBundle(const MVK_Bundle& bundle, const QByteArray& bytes)
{
    std::shared_ptr<ContentBundle> contentBundle;
    QString message;
    try {
        contentBundle = ContentBundle::Load(bytes, bundle.sha256);
    } catch (const ContentBundle::ChecksumError& error) {
        Report("LoadBundle", error);
        message = error.what();
    }
    if (contentBundle)
        OnBundleLoaded.Dispatch({.bundle = bundle, .contentBundle = contentBundle});
    else
        OnBundleDownloadFailed(bundle, Outcome::IncorrectBundle, message);
}

// Deletes the file whatever the reason, so an outdated copy goes too when its replacement cannot
// be fetched. This happens before the signal, so a listener that asks again at once does not find
// the old file.
void MVK_DownloadService::OnBundleDownloadFailed(const MVK_Bundle& bundle, const QString& reason,
                                                 const QString& message)
{
    if (const QString path = PathOf(BundleFolder, bundle.name); QFile::remove(path))
        MVK_Debug::LogFormat("<MVK_DownloadService/OnBundleDownloadFailed> Bundle Deleted: {0}", path);
    OnBundleLoaded.Dispatch({.failureReason = reason, .errorMessage = message, .bundle = bundle});
}

void MVK_DownloadService::ClearDownloads()
{
    for (const QString& folder : {BannerFolder, DataFiles::Folder, BundleFolder})
        QDir(dataFolder->Path(folder)).removeRecursively();
    MVK_Debug::Log("<MVK_DownloadService/ClearDownloads>");
}

// Calls onEnded when the request ends, well or badly, but not at all if the name is already in
// progress. Names are compared without their folder, across banners, JSON files and bundles.
void MVK_DownloadService::Download(const char* operation, const QString& name, const HttpRequest& request,
                                   std::function<void(const HttpResponse&)> onEnded)
{
    if (currentDownloads.contains(name))
        return;
    currentDownloads.insert(name);
    MVK_Debug::LogFormat("<MVK_DownloadService/{0}> Downloading: {1}", operation, request.url);
    httpClient->Send(request, Guard([this, name, onEnded](const HttpResponse& response) {
                         // First, so that a listener may ask again as soon as it hears of a failure.
                         currentDownloads.remove(name);
                         onEnded(response);
                     }));
}

// Returns nothing on success and the error's text on failure, which callers turn into a toast or a
// failure reason.
std::optional<QString> MVK_DownloadService::Store(const char* operation, const QString& path, const QByteArray& bytes)
{
    try {
        WriteFileAtomically(path, bytes);
        return std::nullopt;
    } catch (const FileError& error) {
        Report(operation, error);
        return error.what();
    }
}

QString MVK_DownloadService::PathOf(const QString& folder, const QString& name) const
{
    return dataFolder->Path(folder + '/' + name);
}

// For exceptions that are handled here and would otherwise leave no trace in the crash reports.
void MVK_DownloadService::Report(const char* operation, const std::exception& error)
{
    MVK_Debug::LogErrorFormat("<MVK_DownloadService/{0}> Exception: {1}", operation, error.what());
    crashReportService->LogException(error);
}

void MVK_DownloadService::ShowErrorToast(const QString& error)
{
    const QString noRoom = "Insufficient storage for download. Delete unused apps or files.";
    device->ShowToast("Error: " + (IsDiskFull(error) ? noRoom : error));
}

} // namespace ostrel::services
