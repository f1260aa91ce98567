#include "services/analytics/MVK_SocialService.h"

#include "core/logging/MVK_Debug.h"
#include "platform/device/OutsideServices.h"
#include "platform/text/Format.h"

namespace ostrel::services {

MVK_SocialService::MVK_SocialService()
    : EventReporter({"fb_mobile_complete_registration", "fb_mobile_bonus_claimed", "fb_mobile_tutorial_completion",
                     "fb_mobile_shared", "fb_mobile_invited", "fb_mobile_level_achieved"})
{
}

void MVK_SocialService::Initialize()
{
    if (Client().IsInitialized())
        Activate();
    else
        Client().Initialize(Guard(&MVK_SocialService::Activate));
    MVK_Debug::Log("<MVK_SocialService/Initialize>");
}

void MVK_SocialService::Login(const QString&, const QString&, const QString&, const QString&)
{
    Send("fb_mobile_login", {});
}

void MVK_SocialService::Purchased(const QString& paramValue, const QString& couponCode)
{
    if (Client().IsInitialized()) {
        Client().SendPurchase(ParseDouble(paramValue).value_or(0), ReportedCurrency,
                              WithCoupon({}, couponCode, "fb_content_id", "fb_content_type"));
    }
}

void MVK_SocialService::LogEvent(const QString& customEvent, const QString& paramValue)
{
    if (Client().IsInitialized())
        Client().SendEvent("fb_mobile_" + customEvent, ParseDouble(paramValue));
}

void MVK_SocialService::Send(const QString& name, const QVariantMap&)
{
    if (Client().IsInitialized())
        Client().SendEvent(name, std::nullopt);
}

void MVK_SocialService::Activate()
{
    Client().ActivateApp();
    Client().FetchDeferredLink(Guard(&MVK_SocialService::OnDeferredLink));
    Client().SetAutomaticEvents(true);
}

void MVK_SocialService::OnDeferredLink(const QString& link, const QVariantMap& answer)
{
    MVK_Debug::Log(Format("<MVK_SocialService/OnDeferredLink> TargetUrl: {0}, Entries: {1}", link, answer.size()));
    TargetUrl = link;
}

SocialClient& MVK_SocialService::Client() const
{
    return *device->Outside().social;
}

} // namespace ostrel::services
