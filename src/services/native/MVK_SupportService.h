#pragma once

#include "core/services/MVK_ISupportService.h"
#include "services/native/DeviceService.h"

namespace ostrel::services {

class MVK_SupportService : public MVK_ISupportService, public DeviceService {
public:
    void Initialize() override;
    bool Chat(const QString& websiteID, const QString& nickname, const QString& phone) override;

private:
    NativeRef chat;
};

} // namespace ostrel::services
