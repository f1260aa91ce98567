#pragma once

#include "platform/device/NativeBridge.h"
#include "platform/signals/Owner.h"

namespace ostrel::app {

/// The desktop's network module. Its speed text is the kind of link that the machine has: "Wi-Fi" or "Ethernet".
class NetworkModule : public Owner {
public:
    explicit NetworkModule(NativeBridge& bridge);

private:
    Routine ReportSpeed(int intervalSeconds, NativeRef listener);

    RoutineHandle detection;
};

} // namespace ostrel::app
