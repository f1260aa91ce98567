#pragma once

#include "platform/device/DeviceTypes.h"

#include <memory>

class QUrl;
class QWindow;

namespace ostrel {

class Ping;
class PositionSource;

/// The part of `Device` that differs from one kind of machine to the next. It may call back at once.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    virtual int ApiLevel() const = 0;
    virtual bool HasPermission(const QString& permission) const = 0;
    virtual void RequestPermission(const QString& permission, PermissionCallback answered) = 0;

    virtual bool OpenExternally(const QUrl& url) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;
    virtual void Vibrate(QWindow* window) = 0;

    virtual void PickImage(QWindow* window, PathCallback picked) = 0;
    virtual bool HasCamera() const = 0;
    /// Saves the picture as the JPEG file `path`.
    virtual void TakePicture(QWindow* window, const QString& path, PathCallback taken) = 0;
    /// Where the player finds pictures that the program saves for them.
    virtual QString PicturesFolder() const = 0;

    virtual PositionSource& Position() = 0;
    virtual std::unique_ptr<Ping> StartPing(const QString& address) = 0;
};

} // namespace ostrel
