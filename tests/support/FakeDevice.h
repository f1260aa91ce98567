#pragma once

#include "platform/device/DeviceBackend.h"
#include "platform/device/PositionSource.h"

#include <QImage>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

namespace ostrel::test {

/// The machine as a test wants it. Pass it as `Device::Options::backend`: no browser or dialog opens.
class FakeDevice : public DeviceBackend {
public:
    static constexpr GeoPosition Mumbai{19.076, 72.8777};

    // What the test decides.
    int SystemApiLevel = 0;
    QSet<QString> MissingPermissions;
    PermissionAnswer AnswerToPermission = PermissionAnswer::Granted;
    QString PickedFile; ///< Empty: the player cancels.
    bool IsCameraPresent = true;
    QImage CameraPicture; ///< Null: the player cancels.
    FixedPositionSource Location{Mumbai};
    int PingTime = 20;

    // What the program did.
    QStringList RequestedPermissions;
    QStringList OpenedLinks;
    QSet<QString> PingedAddresses;
    QString Clipboard;
    int Vibrations = 0;

    int ApiLevel() const override { return SystemApiLevel; }
    bool HasPermission(const QString& permission) const override { return !MissingPermissions.contains(permission); }
    void RequestPermission(const QString& permission, PermissionCallback answered) override;
    bool OpenExternally(const QUrl& url) override;
    void CopyToClipboard(const QString& text) override { Clipboard = text; }
    void Vibrate(QWindow*) override { ++Vibrations; }
    void PickImage(QWindow*, PathCallback picked) override { picked(PickedFile); }
    bool HasCamera() const override { return IsCameraPresent; }
    void TakePicture(QWindow*, const QString& path, PathCallback taken) override;
    QString PicturesFolder() const override { return pictures.path(); }
    PositionSource& Position() override { return Location; }
    std::unique_ptr<Ping> StartPing(const QString& address) override;

private:
    QTemporaryDir pictures;
};

} // namespace ostrel::test
