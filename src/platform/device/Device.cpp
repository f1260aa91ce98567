/*
 * Answers the program's requests to the machine, passing what depends on the platform to a backend
 * and handling links, files and notices itself. Callbacks handed to the backend are first wrapped
 * by Deferred, which queues them on the mailbox, so even a backend that answers at once cannot
 * call back inside the request. The constructor prepares the data folder before it opens the call
 * log there, and falls back to a desktop backend when none is given.
 */
#include "platform/device/Device.h"

#include "platform/device/CallLog.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/OutsideServices.h"
#include "platform/device/Ping.h"
#include "platform/device/desktop/DesktopBackend.h"
#include "platform/signals/Log.h"

#include <QDir>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUuid>

namespace ostrel {

namespace {
const QStringList OutsideSchemes{"http", "https", "mailto"};
const QString CallLogFile = "outside-services.log";
const QString AdvertisingIdFile = "advertising-id";
const QString CameraFile = "Camera.jpg";
const QString TextCopiedKey = "Device_501";
const QString PictureSavedKey = "Device_502";
} // namespace

Device::Device(Options deviceOptions)
    : options(std::move(deviceOptions))
    , bridge(std::make_unique<NativeBridge>())
{
    const QDir folder(options.dataFolder);
    folder.mkpath(".");
    // Earlier builds kept the last photo of a document here.
    QFile::remove(folder.filePath(CameraFile));
    outside = std::make_unique<OutsideServices>(
        OutsideServices::Local(std::make_shared<CallLog>(folder.filePath(CallLogFile))));
    if (!options.backend) {
        // Translate is looked up when a text is needed, so a function assigned after construction
        // is used too.
        options.backend = std::make_shared<DesktopBackend>(options.fixedPosition,
                                                           [this](const QString& key) { return Translate(key); });
    }
}

Device::~Device() = default;

template <typename Value>
std::function<void(Value)> Device::Deferred(std::function<void(Value)> callback)
{
    // The QPointer turns null when the device is destroyed, and calls still queued on the mailbox
    // are dropped with it. An empty callback is accepted and ignored. `value` is captured as a
    // copy, so it outlives the backend's call even when Value is a reference type.
    return [receiver = QPointer(&mailbox), callback = std::move(callback)](Value value) {
        if (!receiver || !callback)
            return;
        QMetaObject::invokeMethod(
            receiver, [callback, value] { callback(value); }, Qt::QueuedConnection);
    };
}

void Device::SetWindow(QQuickWindow* newWindow)
{
    window = newWindow;
}

QString Device::AdvertisingId()
{
    if (!advertisingId.isEmpty())
        return advertisingId;

    const QString path = QDir(DataFolder()).filePath(AdvertisingIdFile);
    QFile stored(path);
    // A file that is missing or holds no valid id gives a null QUuid, and a new id is made below.
    QUuid id = stored.open(QIODevice::ReadOnly) ? QUuid(stored.readLine()) : QUuid();
    if (id.isNull()) {
        id = QUuid::createUuid();
        // QSaveFile replaces the file only on commit, so a failed write leaves no half-written id.
        // The new id then still serves for this run, from the member.
        if (QSaveFile file(path); file.open(QIODevice::WriteOnly) && file.write(id.toByteArray()) > 0)
            file.commit();
    }
    return advertisingId = id.toString(QUuid::WithoutBraces);
}

int Device::ApiLevel() const
{
    return options.backend->ApiLevel();
}

bool Device::HasPermission(const QString& permission) const
{
    return options.backend->HasPermission(permission);
}

void Device::RequestPermission(const QString& permission, PermissionCallback answered)
{
    options.backend->RequestPermission(permission, Deferred(std::move(answered)));
}

bool Device::OpenUrl(const QString& url)
{
    const QString link = url.trimmed();
    // Without a colon indexOf gives -1, which becomes a length of 0 and so an empty scheme.
    // "MailTo:x" gives "mailto".
    const QString scheme = link.left(std::max<qsizetype>(link.indexOf(':'), 0)).toLower();
    if (options.ownSchemes.contains(scheme)) {
        // Queued like the other answers, so listeners run after OpenUrl has returned.
        Deferred<QString>([this](const QString& own) { LinkActivated.Dispatch(own); })(link);
        return true;
    }
    if (const QUrl address(link); address.isValid() && OutsideSchemes.contains(scheme))
        return options.backend->OpenExternally(address);

    Log::Write(Log::Level::Warning, QString("<Device/OpenUrl> Refused a link with the scheme '%1'").arg(scheme));
    return false;
}

void Device::ShowToast(const QString& text)
{
    ToastRequested.Dispatch(text);
}

void Device::CopyToClipboard(const QString& text)
{
    options.backend->CopyToClipboard(text);
}

void Device::Vibrate()
{
    options.backend->Vibrate(window);
}

bool Device::PickImage(PathCallback picked)
{
    if (!HasPermission(Permission::ReadStorage))
        return false;
    options.backend->PickImage(window, Deferred(std::move(picked)));
    return true;
}

bool Device::TakePicture(PathCallback taken)
{
    if (!HasPermission(Permission::Camera))
        return false;
    if (isCameraBusy || !HasCamera())
        throw std::runtime_error("No camera is free");

    // A photo of an identity document: made with the owner's rights alone, in a folder of its own (0700), and gone
    // once read.
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid())
        throw std::runtime_error("No private folder for the photo");
    // The captured pointer keeps the temporary folder alive until the answer has run; if the
    // answer is dropped instead, releasing the last reference deletes the folder. The busy flag is
    // cleared first, so `taken` may itself ask for another picture.
    const auto finish = Deferred<const QString&>([this, folder, taken = std::move(taken)](const QString& path) {
        isCameraBusy = false;
        if (taken)
            taken(path);
        folder->remove();
    });
    options.backend->TakePicture(window, folder->filePath(CameraFile), finish);
    // Set only after the backend has accepted the request, so an exception leaves the camera free.
    // An immediate answer cannot clear the flag too early, because `finish` only queues its work.
    isCameraBusy = true;
    return true;
}

bool Device::HasCamera() const
{
    return options.backend->HasCamera();
}

QString Device::CaptureScreenshot(const QString& fileName)
{
    QSaveFile file(QDir(DataFolder()).filePath(fileName));
    // Each step runs only if the one before it succeeded. An earlier screenshot of the same name
    // is replaced only by the commit.
    const bool isSaved =
        window && file.open(QIODevice::WriteOnly) && window->grabWindow().save(&file, "PNG") && file.commit();
    return isSaved ? file.fileName() : QString();
}

void Device::Share(const ShareRequest& request, ShareCallback finished)
{
    QString text = request.text;
    // An empty link counts as contained, so it adds no line.
    if (!text.contains(request.link))
        text += '\n' + request.link;
    // Trimming also removes the line break left in front when there is a link but no text.
    CopyToClipboard(text.trimmed());

    const QString saved = request.file.isEmpty() ? QString() : SaveForPlayer(request.file);
    ShowToast(saved.isEmpty() ? Translate(TextCopiedKey) : Translate(PictureSavedKey).replace("{0}", saved));
    // Queued, so `finished` runs after Share has returned; it may be empty.
    Deferred(std::move(finished))(ShareResult::Shared);
}

QString Device::SaveForPlayer(const QString& picture) const
{
    const QDir folder(options.backend->PicturesFolder());
    const QFileInfo source(picture);
    QString target = folder.filePath(source.fileName());
    // Looks for a free name, since QFile::copy does not overwrite: if "board.png" is taken it
    // tries "board-2.png", then "board-3.png".
    for (int copy = 2; QFile::exists(target); ++copy)
        target =
            folder.filePath(QString("%1-%2.%3").arg(source.completeBaseName(), QString::number(copy), source.suffix()));
    // The folder is created first if need be, and a failure of either step gives an empty path.
    return folder.mkpath(".") && QFile::copy(picture, target) ? target : QString();
}

PositionSource& Device::Position()
{
    return options.backend->Position();
}

std::unique_ptr<Ping> Device::StartPing(const QString& address)
{
    return options.backend->StartPing(address);
}

} // namespace ostrel
