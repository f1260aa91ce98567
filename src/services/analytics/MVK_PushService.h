#pragma once

#include "core/services/MVK_IPushService.h"
#include "services/native/DeviceService.h"

namespace ostrel {
class MVK_IAppModel;
class PushClient;
} // namespace ostrel

namespace ostrel::services {

class MVK_PushService : public MVK_IPushService, public DeviceService {
public:
    void Initialize() override;
    void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) override;
    void Logout() override;
    void AddTag(const QString& key, const QString& value) override;
    void ShowInAppMessage() override;
    QString SubscriptionId() const override;

private:
    PushClient& Client() const;

    Inject<MVK_IAppModel> appModel{this};
    bool isLoggedIn = false;
};

} // namespace ostrel::services
