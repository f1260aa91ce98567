#pragma once

#include "core/views/MVK_EventView.h"

namespace ostrel {

/// Whether the device counts as connected, judged from one round trip after another.
struct PingVerdict {
    bool isConnected = true;
    /// The results in a row that contradict the verdict. A change of verdict leaves it as it is.
    int pingCounter = 0;

    void Add(int pingValue);
};

/// Measures the round trip once a second while it lives, and reports it with `GetPingInfo`. It draws nothing.
class MVK_PingDetector : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MVK_EventView::MVK_EventView;

protected:
    void OnStart() override;

private:
    Routine GetPing();
    void GetSpeed(const QString& speed);
    void ChangeTarget();

    Inject<MVK_IConnectivityService> connectivityService{this};
    QString pingIpAddress;
    QStringList pingIpAddresses;
    int lastPingValue = 0;
    PingVerdict verdict;
};

} // namespace ostrel
