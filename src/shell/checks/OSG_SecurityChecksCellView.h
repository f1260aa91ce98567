#pragma once

#include "core/views/MVK_EventView.h"

namespace ostrel::shell {

namespace OSG_SecurityChecksEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(SecurityCheck)

enum class Checks { Maintenance, Update, IP, BlockedDevice, Location };
Q_ENUM_NS(Checks)

/// A warning is no verdict: the check is switched off, or gave only a partial answer.
enum class Status { Waiting, Running, Passed, Failed, Warning };
Q_ENUM_NS(Status)
} // namespace OSG_SecurityChecksEnums

/// One row of the start-up checks. Its template gives each status a mark and a caption.
class OSG_SecurityChecksCellView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(ostrel::shell::OSG_SecurityChecksEnums::Checks, checkTag, {})
    Q_PROPERTY(ostrel::shell::OSG_SecurityChecksEnums::Status status MEMBER status NOTIFY statusChanged)

public:
    void SetStatus(OSG_SecurityChecksEnums::Status newStatus)
    {
        status = newStatus;
        Q_EMIT statusChanged();
    }

Q_SIGNALS:
    void statusChanged();

private:
    OSG_SecurityChecksEnums::Status status = OSG_SecurityChecksEnums::Status::Waiting;
};

} // namespace ostrel::shell
