#include "services/analytics/MVK_ProductAnalyticsService.h"

#include "core/logging/MVK_Debug.h"
#include "platform/device/OutsideServices.h"
#include "platform/text/Format.h"

namespace ostrel::services {

MVK_ProductAnalyticsService::MVK_ProductAnalyticsService()
    : EventReporter(
        {"sign_up", "earn_virtual_currency", "tutorial_complete", "share", "generate_lead", "unlock_achievement"})
{
}

void MVK_ProductAnalyticsService::Initialize()
{
    MVK_Debug::Log("<MVK_ProductAnalyticsService/Initialize>");
}

void MVK_ProductAnalyticsService::Login(const QString&, const QString&, const QString& uniqueId, const QString&)
{
    device->Outside().productAnalytics->SetUserId(uniqueId);
    Send("login", {});
}

void MVK_ProductAnalyticsService::Purchased(const QString& paramValue, const QString& couponCode)
{
    const double amount = ParseDouble(paramValue).value_or(0);
    const QVariantMap values{{"currency", ReportedCurrency}, {"price", amount}, {"value", amount}};
    Send("purchase", WithCoupon(values, couponCode, "coupon", "source"));
}

void MVK_ProductAnalyticsService::LogEvent(const QString& customEvent, const QString& paramValue)
{
    const std::optional<double> value = ParseDouble(paramValue);
    Send("fb_" + customEvent, value ? QVariantMap{{"value", *value}} : QVariantMap());
}

void MVK_ProductAnalyticsService::Send(const QString& name, const QVariantMap& values)
{
    device->Outside().productAnalytics->SendEvent(name, values);
}

} // namespace ostrel::services
