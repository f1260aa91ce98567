#pragma once

#include "core/services/MVK_ISocialService.h"
#include "services/analytics/EventReporter.h"

namespace ostrel {
class SocialClient;
} // namespace ostrel

namespace ostrel::services {

/// Drops events for as long as its client is not initialised.
class MVK_SocialService : public EventReporter<MVK_ISocialService> {
public:
    MVK_SocialService();

    void Initialize() override;
    void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) override;
    void Purchased(const QString& paramValue, const QString& couponCode) override;
    void LogEvent(const QString& customEvent, const QString& paramValue) override;

private:
    void Send(const QString& name, const QVariantMap& values) override;
    void Activate();
    void OnDeferredLink(const QString& link, const QVariantMap& answer);
    SocialClient& Client() const;
};

} // namespace ostrel::services
