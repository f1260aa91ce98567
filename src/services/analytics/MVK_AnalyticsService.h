#pragma once

#include "core/services/MVK_IAnalyticsService.h"
#include "platform/injection/Inject.h"

namespace ostrel {
class MVK_IAppModel;
class MVK_IAttributionService;
class MVK_ICrashReportService;
class MVK_IProductAnalyticsService;
class MVK_IPushService;
class MVK_ISocialService;
class MVK_IUsageAnalyticsService;
} // namespace ostrel

namespace ostrel::services {

class MVK_AnalyticsService : public MVK_IAnalyticsService, public Service {
public:
    void Initialize() override;
    void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) override;
    void Purchased(const QString& paramValue, const QString& couponCode) override;
    void LogEvent(const QString& customEvent, const QString& paramValue) override;
    void RegistrationCompleted() override;
    void BonusClaimed() override;
    void TutorialCompleted() override;
    void Shared() override;
    void Invited() override;
    void LevelAchieved() override;
    void InstallRegistered(const QString& countryCode, const QString& installSource,
                           const QString& installChannel) override;

private:
    /// Passes an event to the four reporters, and then sets the player's push tag.
    void Report(const std::function<void(MVK_IEventReporter&)>& event, const QString& tag, const QString& value = "1");

    Inject<MVK_IAppModel> appModel{this};
    Inject<MVK_IAttributionService> attributionService{this};
    Inject<MVK_IUsageAnalyticsService> usageAnalyticsService{this};
    Inject<MVK_IProductAnalyticsService> productAnalyticsService{this};
    Inject<MVK_ICrashReportService> crashReportService{this};
    Inject<MVK_ISocialService> socialService{this};
    Inject<MVK_IPushService> pushService{this};
    bool isInitialized = false;
};

} // namespace ostrel::services
