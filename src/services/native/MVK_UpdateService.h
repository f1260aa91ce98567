#pragma once

#include "core/services/MVK_IUpdateService.h"
#include "platform/device/OutsideServices.h"
#include "services/native/DeviceService.h"

namespace ostrel::services {

class MVK_UpdateService : public MVK_IUpdateService, public DeviceService {
public:
    void Initialize() override;
    bool Update(const QString& apkDownloadLink, const QString& version) override;

private:
    void CheckForUpdate(const QString& link);
    void OnUpdateInfo(const QString& link, const QString& code, const std::optional<StoreClient::UpdateInfo>& info);
    /// However the store's flow ends, the player is still on the old version, so the link is opened.
    void EndStoreFlow(const QString& link, const QString& reason = {});

    NativeRef updaterActivity;
};

} // namespace ostrel::services
