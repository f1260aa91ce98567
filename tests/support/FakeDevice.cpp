/*
 * Answers each request on the spot from the fields a test sets, and records permissions, links and
 * pinged addresses for it to check.
 */
#include "support/FakeDevice.h"

#include "platform/device/Ping.h"

#include <QUrl>

namespace ostrel::test {

namespace {
class FixedPing : public Ping {
public:
    explicit FixedPing(int time)
        : time(time)
    {
    }
    int Time() const override { return time; }

private:
    int time;
};
} // namespace

void FakeDevice::RequestPermission(const QString& permission, PermissionCallback answered)
{
    RequestedPermissions += permission;
    // A grant lasts: HasPermission is true for it from here on.
    if (AnswerToPermission == PermissionAnswer::Granted)
        MissingPermissions.remove(permission);
    answered(AnswerToPermission);
}

bool FakeDevice::OpenExternally(const QUrl& url)
{
    OpenedLinks += url.toString(QUrl::FullyEncoded);
    return true;
}

void FakeDevice::TakePicture(QWindow*, const QString& path, PathCallback taken)
{
    // A null image cannot be saved, so a cancelled picture reaches the callback as an empty path.
    taken(CameraPicture.save(path, "JPEG") ? path : QString());
}

std::unique_ptr<Ping> FakeDevice::StartPing(const QString& address)
{
    PingedAddresses += address;
    return std::make_unique<FixedPing>(PingTime);
}

} // namespace ostrel::test
