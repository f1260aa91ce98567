#include "services/analytics/MVK_AnalyticsService.h"

#include "core/build/MVK_Constants.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAttributionService.h"
#include "core/services/MVK_ICrashReportService.h"
#include "core/services/MVK_IProductAnalyticsService.h"
#include "core/services/MVK_IPushService.h"
#include "core/services/MVK_ISocialService.h"
#include "core/services/MVK_IUsageAnalyticsService.h"

namespace ostrel::services {

void MVK_AnalyticsService::Initialize()
{
    attributionService->Initialize();
    usageAnalyticsService->Initialize();
    productAnalyticsService->Initialize();
    crashReportService->Initialize();
    socialService->Initialize();
    pushService->Initialize();
    isInitialized = true;
}

void MVK_AnalyticsService::Login(const QString& name, const QString& email, const QString& uniqueId,
                                 const QString& phoneNo)
{
    if (!isInitialized)
        return;
    attributionService->Login(name, email, uniqueId, phoneNo);
    usageAnalyticsService->Login(name, email, uniqueId, phoneNo);
    productAnalyticsService->Login(name, email, uniqueId, phoneNo);
    crashReportService->Login(name, email, uniqueId, phoneNo);
    socialService->Login(name, email, uniqueId, phoneNo);
    pushService->Login(name, email, uniqueId, phoneNo);
}

void MVK_AnalyticsService::RegistrationCompleted()
{
    Report(&MVK_IEventReporter::RegistrationCompleted, "complete_registration");
}

void MVK_AnalyticsService::BonusClaimed()
{
    Report(&MVK_IEventReporter::BonusClaimed, "bonus_claimed");
}

void MVK_AnalyticsService::TutorialCompleted()
{
    Report(&MVK_IEventReporter::TutorialCompleted, "tutorial_status");
}

void MVK_AnalyticsService::Shared()
{
    Report(&MVK_IEventReporter::Shared, "social_share");
}

void MVK_AnalyticsService::Invited()
{
    Report(&MVK_IEventReporter::Invited, "referrals");
}

void MVK_AnalyticsService::LevelAchieved()
{
    Report(&MVK_IEventReporter::LevelAchieved, "level_achieved");
}

void MVK_AnalyticsService::Purchased(const QString& paramValue, const QString& couponCode)
{
    Report([&](MVK_IEventReporter& reporter) { reporter.Purchased(paramValue, couponCode); }, "amount_spent",
           paramValue);
}

void MVK_AnalyticsService::LogEvent(const QString& customEvent, const QString& paramValue)
{
    Report([&](MVK_IEventReporter& reporter) { reporter.LogEvent(customEvent, paramValue); }, customEvent,
           paramValue.isEmpty() ? "0" : paramValue);
}

void MVK_AnalyticsService::InstallRegistered(const QString& countryCode, const QString& installSource,
                                             const QString& installChannel)
{
    const bool isPro = MVK_Constants::IS_PRO_VERSION;
    const QString version = QString(appModel->BuildConfig.applicationVersion).replace('.', '_');
    const QStringList facets{"android", isPro ? "website" : "playstore", isPro ? "pro" : "base",
                             version + '_' + QString::number(MVK_Constants::APP_VERSION_CODE)};

    for (const QString& facet : facets)
        LogEvent("install_registered_" + facet, {});
    for (const QString& facet : facets)
        LogEvent("install_registered_" + facet + '_' + countryCode, {});
    LogEvent("install_source_" + installSource, {});
    LogEvent("install_source_" + installSource + "_channel_" + installChannel, {});
}

void MVK_AnalyticsService::Report(const std::function<void(MVK_IEventReporter&)>& event, const QString& tag,
                                  const QString& value)
{
    if (!isInitialized)
        return;
    event(*attributionService);
    event(*usageAnalyticsService);
    event(*productAnalyticsService);
    event(*socialService);
    pushService->AddTag(tag, value);
}

} // namespace ostrel::services
