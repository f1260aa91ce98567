#include "services/analytics/MVK_AttributionService.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "platform/json/Json.h"
#include "platform/text/Format.h"

namespace ostrel::services {

MVK_AttributionListener::MVK_AttributionListener(AttributionClient& client)
    : client(client)
{
}

void MVK_AttributionListener::OnConversionDataSuccess(const QString& json)
{
    client.Log("OnConversionDataSuccess: " + json);
    const Json data = Json::TryParse(json).value_or(Json());
    const auto read = [&data](const QString& key) -> QString {
        if (!data.Contains(key))
            return "organic";
        MVK_Debug::Log(Format("<MVK_AttributionListener/OnConversionDataSuccess> {0}: {1}", key, data[key].AsText()));
        return data[key].AsText();
    };
    installSource = read("media_source");
    installChannel = read("af_channel");
}

void MVK_AttributionListener::OnConversionDataFail(const QString& error)
{
    client.Log("OnConversionDataFail: " + error);
}

void MVK_AttributionListener::OnAppOpenAttribution(const QString& json)
{
    client.Log("OnAppOpenAttribution: " + json);
}

void MVK_AttributionListener::OnAppOpenAttributionFailure(const QString& error)
{
    client.Log("OnAppOpenAttributionFailure: " + error);
}

MVK_AttributionService::MVK_AttributionService()
    : EventReporter({"af_complete_registration", "bonus_claimed", "af_tutorial_completion", "af_share", "af_invite",
                     "af_level_achieved"})
{
}

void MVK_AttributionService::Initialize()
{
    listener = std::make_shared<MVK_AttributionListener>(Client());
    Client().SetSubjectToConsentRules(false);
    Client().SetDebug(MVK_Debug::isDebugLogsEnabled);
    Client().Initialize(appModel->BuildConfig.attributionKey, listener);
    MVK_Debug::Log("<MVK_AttributionService/Initialize>");
}

void MVK_AttributionService::Start()
{
    Client().Start();
    MVK_Debug::Log("<MVK_AttributionService/Start>");
}

void MVK_AttributionService::Login(const QString&, const QString&, const QString& uniqueId, const QString&)
{
    Send("af_login", {{"af_customer_user_id", uniqueId}});
    Client().SetCustomerUserId(uniqueId);
}

void MVK_AttributionService::Purchased(const QString& paramValue, const QString& couponCode)
{
    const QVariantMap values{{"af_currency", ReportedCurrency}, {"af_price", paramValue}, {"af_revenue", paramValue}};
    Send("af_purchase", WithCoupon(values, couponCode, "af_content_id", "af_content_type"));
}

void MVK_AttributionService::LogEvent(const QString& customEvent, const QString& paramValue)
{
    Send("af_" + customEvent, ValueIfGiven("af_param_1", paramValue));
}

QString MVK_AttributionService::AttributionId() const
{
    return Client().InstallationId();
}

void MVK_AttributionService::Send(const QString& name, const QVariantMap& values)
{
    Client().SendEvent(name, values);
}

AttributionClient& MVK_AttributionService::Client() const
{
    return *device->Outside().attribution;
}

} // namespace ostrel::services
