#pragma once

#include "core/services/MVK_IProductAnalyticsService.h"
#include "services/analytics/EventReporter.h"

namespace ostrel::services {

class MVK_ProductAnalyticsService : public EventReporter<MVK_IProductAnalyticsService> {
public:
    MVK_ProductAnalyticsService();

    void Initialize() override;
    void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) override;
    void Purchased(const QString& paramValue, const QString& couponCode) override;
    void LogEvent(const QString& customEvent, const QString& paramValue) override;

private:
    void Send(const QString& name, const QVariantMap& values) override;
};

} // namespace ostrel::services
