/*
 * Declares the desktop's answers to the device interface. Permission requests are settled on the
 * spot, while pictures, positions and pings are delegated to objects that this class owns or
 * creates.
 */
#pragma once

#include "platform/device/DeviceBackend.h"

#include <optional>

namespace ostrel {

// Declared only, so that users of this header do not need the dialogs' own; the destructor is
// therefore defined in the source file.
class PictureDialogs;

/// A Linux desktop. It has no permissions to ask for, and loads the camera and the positioning only when they are used.
class DesktopBackend : public DeviceBackend {
public:
    using Translator = std::function<QString(const QString& key)>;

    DesktopBackend(std::optional<GeoPosition> fixedPosition, Translator translate);
    ~DesktopBackend() override;

    int ApiLevel() const override { return 0; }
    bool HasPermission(const QString&) const override { return true; }
    // The callback runs before this returns, so callers must be ready for the answer by then.
    void RequestPermission(const QString&, PermissionCallback answered) override
    {
        answered(PermissionAnswer::Granted);
    }

    bool OpenExternally(const QUrl& url) override;
    void CopyToClipboard(const QString& text) override;
    void Vibrate(QWindow* window) override;

    void PickImage(QWindow* window, PathCallback picked) override;
    bool HasCamera() const override;
    void TakePicture(QWindow* window, const QString& path, PathCallback taken) override;
    QString PicturesFolder() const override;

    // Never null after construction; the reference is valid as long as the backend lives.
    PositionSource& Position() override { return *position; }
    std::unique_ptr<Ping> StartPing(const QString& address) override;

private:
    Translator translate;
    std::unique_ptr<PositionSource> position;
    std::unique_ptr<PictureDialogs> dialogs;
};

} // namespace ostrel
