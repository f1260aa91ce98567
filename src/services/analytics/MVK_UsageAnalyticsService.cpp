#include "services/analytics/MVK_UsageAnalyticsService.h"

#include "core/logging/MVK_Debug.h"
#include "platform/device/OutsideServices.h"

namespace ostrel::services {

MVK_UsageAnalyticsService::MVK_UsageAnalyticsService()
    : EventReporter({"ab_registration_completed", "ab_bonus_claimed", "ab_tutorial_completed", "ab_shared",
                     "ab_invited", "ab_level_achieved"})
{
}

void MVK_UsageAnalyticsService::Initialize()
{
    MVK_Debug::Log("<MVK_UsageAnalyticsService/Initialize>");
}

void MVK_UsageAnalyticsService::Login(const QString&, const QString&, const QString& uniqueId, const QString&)
{
    Send("ab_login", {{"ab_user_id", uniqueId}});
}

void MVK_UsageAnalyticsService::Purchased(const QString& paramValue, const QString& couponCode)
{
    const QVariantMap values{{"ab_currency", ReportedCurrency}, {"ab_price", paramValue}};
    Send("ab_purchased", WithCoupon(values, couponCode, "ab_coupon_code", "ab_coupon_partner"));
}

void MVK_UsageAnalyticsService::LogEvent(const QString& customEvent, const QString& paramValue)
{
    Send("ab_" + customEvent, ValueIfGiven("ab_value", paramValue));
}

void MVK_UsageAnalyticsService::Send(const QString& name, const QVariantMap& values)
{
    device->Outside().usageAnalytics->SendEvent(name, values);
}

} // namespace ostrel::services
