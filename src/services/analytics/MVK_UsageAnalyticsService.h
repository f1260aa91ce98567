#pragma once

#include "core/services/MVK_IUsageAnalyticsService.h"
#include "services/analytics/EventReporter.h"

namespace ostrel::services {

class MVK_UsageAnalyticsService : public EventReporter<MVK_IUsageAnalyticsService> {
public:
    MVK_UsageAnalyticsService();

    void Initialize() override;
    void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) override;
    void Purchased(const QString& paramValue, const QString& couponCode) override;
    void LogEvent(const QString& customEvent, const QString& paramValue) override;

private:
    void Send(const QString& name, const QVariantMap& values) override;
};

} // namespace ostrel::services
