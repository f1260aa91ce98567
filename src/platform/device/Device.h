#pragma once

#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceTypes.h"
#include "platform/signals/Signal.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

class QQuickWindow;

namespace ostrel {

class DeviceBackend;
class NativeBridge;
class Ping;
class PositionSource;
struct OutsideServices;

/// Everything the program asks of the machine it runs on, but for the window. Reach it with `Inject<Device>`.
///
/// No callback runs inside the call that asked, and one may come after its caller is gone: wrap it in `Guard`.
class Device {
public:
    struct Options {
        QString dataFolder;
        QString launchUrl;
        /// The program's own link schemes, without "://".
        QStringList ownSchemes;
        /// Stands in for the desktop's position, in development builds.
        std::optional<GeoPosition> fixedPosition;
        /// The desktop when left empty. Tests pass `test::FakeDevice`.
        std::shared_ptr<DeviceBackend> backend;
    };

    explicit Device(Options options);
    ~Device();

    /// The window that screenshots show and dialogs belong to.
    void SetWindow(QQuickWindow* window);

    /// Gives the text of a key in the player's language, for the little that the device itself has to say.
    std::function<QString(const QString& key)> Translate = [](const QString& key) { return key; };

    /// Where the program keeps its files between runs.
    const QString& DataFolder() const { return options.dataFolder; }
    const DeviceInfo& Info() const { return DeviceInfo::Current(); }
    /// Random, and the same for as long as the data folder lives.
    QString AdvertisingId();
    /// The phone system's API level; 0 on a desktop.
    int ApiLevel() const;

    bool HasPermission(const QString& permission) const;
    void RequestPermission(const QString& permission, PermissionCallback answered = {});

    /// The link that the program was started with, or empty.
    const QString& LaunchUrl() const { return options.launchUrl; }
    /// A link has reached the running program.
    Signal<QString> LinkActivated;
    /// Opens an http, https or mailto link outside, and one of our own schemes through `LinkActivated`.
    /// Anything else is refused with a warning and false.
    bool OpenUrl(const QString& url);

    /// A short notice in plain text, which the root scene shows.
    void ShowToast(const QString& text);
    Signal<QString> ToastRequested;

    void CopyToClipboard(const QString& text);
    void Vibrate();

    /// Both return false, and never call back, when the permission is not granted; both throw
    /// `std::runtime_error` when the picker or the camera cannot be opened. A photo lies in a folder of the owner's
    /// alone and only while `taken` runs: it is deleted when `taken` returns, so read it there.
    bool PickImage(PathCallback picked);
    bool TakePicture(PathCallback taken);
    bool HasCamera() const;
    bool IsCameraBusy() const { return isCameraBusy; }

    /// Writes a picture of the window to `fileName` in the data folder and returns its path; empty on failure.
    QString CaptureScreenshot(const QString& fileName);
    /// A desktop has no share sheet: it saves the picture, copies the text and says so.
    void Share(const ShareRequest& request, ShareCallback finished = {});

    PositionSource& Position();
    /// Starts measuring the round trip to "host" or "host:port".
    std::unique_ptr<Ping> StartPing(const QString& address);

    NativeBridge& Bridge() { return *bridge; }
    OutsideServices& Outside() { return *outside; }

private:
    /// A callback that runs `callback` on a later turn of the event loop.
    template <typename Value>
    std::function<void(Value)> Deferred(std::function<void(Value)> callback);
    QString SaveForPlayer(const QString& picture) const;

    Options options;
    QPointer<QQuickWindow> window;
    QString advertisingId;
    bool isCameraBusy = false;
    std::unique_ptr<NativeBridge> bridge;
    std::unique_ptr<OutsideServices> outside;
    /// Answers are queued on this object, so none arrives after the device is gone.
    QObject mailbox;
};

} // namespace ostrel
