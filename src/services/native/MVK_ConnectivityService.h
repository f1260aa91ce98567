#pragma once

#include "core/services/MVK_IConnectivityService.h"
#include "services/native/DeviceService.h"

namespace ostrel::services {

class MVK_ConnectivityService : public MVK_IConnectivityService, public DeviceService {
public:
    void Initialize() override;
    bool IsConnected() override;
    void StartSpeedDetection(ResultCallback resultCallback) override;

private:
    NativeRef network;
};

/// Takes each speed result, on the module's thread, to the callback on the frame thread.
class MVK_ConnectivityListener : public NativeObject {
public:
    MVK_ConnectivityListener(const QString& interfaceName, MVK_IConnectivityService::ResultCallback resultCallback);
};

} // namespace ostrel::services
