/*
 * Carries out device requests on the desktop by passing them to Qt, to the picture dialogs or to a
 * position source chosen at construction. Dialog titles go through the translator each time a
 * dialog opens, so they follow its current answer. Results of the dialogs come back through the
 * callback that the caller hands over.
 */
#include "platform/device/desktop/DesktopBackend.h"

#include "platform/audio/MediaLibrary.h"
#include "platform/device/desktop/PictureDialogs.h"
#include "platform/device/desktop/SystemPositionSource.h"
#include "platform/device/desktop/TcpPing.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWindow>

namespace ostrel {

namespace {
const QString PickerTitleKey = "Device_503";
const QString CameraTitleKey = "Device_504";
} // namespace

DesktopBackend::DesktopBackend(std::optional<GeoPosition> fixedPosition, Translator translate)
    : translate(std::move(translate))
    , dialogs(std::make_unique<PictureDialogs>())
{
    // A given position replaces the system's for the whole life of this object.
    if (fixedPosition)
        position = std::make_unique<FixedPositionSource>(*fixedPosition);
    else
        position = std::make_unique<SystemPositionSource>();
}

// Defined here, where `PictureDialogs` is complete; `unique_ptr` cannot delete a type that is only
// declared.
DesktopBackend::~DesktopBackend() = default;

bool DesktopBackend::OpenExternally(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void DesktopBackend::CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// A duration of 0 keeps the alert up until the window becomes active. Without a window nothing
// happens.
void DesktopBackend::Vibrate(QWindow* window)
{
    // The desktop's way to call a player who is looking elsewhere.
    if (window)
        window->alert(0);
}

void DesktopBackend::PickImage(QWindow* window, PathCallback picked)
{
    const QVariantMap properties{{"title", translate(PickerTitleKey)}, {"parentWindow", QVariant::fromValue(window)}};
    dialogs->Open("ImagePicker.qml", properties, std::move(picked));
}

// Device nodes such as /dev/video0 are listed only under the `System` filter. With none present
// the answer is false and the library stays unloaded; a library that fails to load also counts as
// no camera.
bool DesktopBackend::HasCamera() const
{
    // Asking Qt loads the media library and starts its back end, which is slow, and fragile on a machine without
    // devices.
    if (QDir("/dev").entryList({"video*"}, QDir::System).isEmpty())
        return false;
    const MediaFunctions* media = LoadMediaLibrary();
    return media && media->hasVideoInput();
}

void DesktopBackend::TakePicture(QWindow* window, const QString& path, PathCallback taken)
{
    const QVariantMap properties{
        {"title", translate(CameraTitleKey)}, {"transientParent", QVariant::fromValue(window)}, {"targetPath", path}};
    dialogs->Open("CameraWindow.qml", properties, std::move(taken));
}

QString DesktopBackend::PicturesFolder() const
{
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // Only builds the path, a subfolder named after the program; it does not create the folder.
    return pictures.filePath(QGuiApplication::applicationDisplayName());
}

std::unique_ptr<Ping> DesktopBackend::StartPing(const QString& address)
{
    return std::make_unique<TcpPing>(address);
}

} // namespace ostrel
