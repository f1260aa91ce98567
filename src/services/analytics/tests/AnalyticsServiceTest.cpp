#include "platform/device/CallLog.h"
#include "services/analytics/MVK_AnalyticsService.h"
#include "services/analytics/MVK_AttributionService.h"
#include "services/analytics/MVK_CrashReportService.h"
#include "services/analytics/MVK_ProductAnalyticsService.h"
#include "services/analytics/MVK_PushService.h"
#include "services/analytics/MVK_SocialService.h"
#include "services/analytics/MVK_UsageAnalyticsService.h"
#include "services/native/tests/DeviceServiceFixture.h"

#include <QScopedValueRollback>

namespace ostrel::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A client whose initialisation ends when the test says so.
struct SlowSocialClient : SocialClient {
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> completed) override { complete = std::move(completed); }
    void ActivateApp() override { }
    void FetchDeferredLink(DeferredLinkCallback fetched) override { fetched("osg://Ludo", {}); }
    void SetAutomaticEvents(bool) override { }
    void SendEvent(const QString& name, std::optional<double>) override { sent += name; }
    void SendPurchase(double, const QString&, const QVariantMap&) override { sent += "purchase"; }

    bool isInitialized = false;
    std::function<void()> complete;
    QStringList sent;
};

struct AnalyticsService : test::DeviceServiceFixture {
    AnalyticsService()
    {
        injector->BindSingleton<MVK_IAttributionService, MVK_AttributionService>();
        injector->BindSingleton<MVK_IUsageAnalyticsService, MVK_UsageAnalyticsService>();
        injector->BindSingleton<MVK_IProductAnalyticsService, MVK_ProductAnalyticsService>();
        injector->BindSingleton<MVK_ICrashReportService, MVK_CrashReportService>();
        injector->BindSingleton<MVK_ISocialService, MVK_SocialService>();
        injector->BindSingleton<MVK_IPushService, MVK_PushService>();
        MVK_Constants::Reset();
    }

    /// What reached the outside services since the last call.
    QStringList Sent()
    {
        const QStringList lines = device.Outside().log->Lines();
        return lines.mid(std::exchange(linesSeen, lines.size()));
    }
    void SignIn()
    {
        analytics.Initialize();
        Sent();
        analytics.Login("Asha", "", "u1", "+91 98");
    }

    MVK_IAnalyticsService& analytics = Make<MVK_AnalyticsService>();
    qsizetype linesSeen = 0;
};

TEST_F(AnalyticsService, SendsNothingBeforeItIsInitialised)
{
    analytics.Login("Asha", "a@example.com", "u1", "98");
    analytics.Purchased("10", "");
    analytics.InstallRegistered("IN", "a", "b");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AnalyticsService, TheIdentityGoesToAllSixInOrder)
{
    SignIn();
    EXPECT_THAT(Sent(),
                ElementsAre("attribution Event(af_login, af_customer_user_id=u1)", "attribution UserId(u1)",
                            "usage Event(ab_login, ab_user_id=u1)", "product UserId(u1)", "product Event(login)",
                            "crash UserId(u1)", "crash Key(Name, Asha)", "crash Key(UserID, u1)",
                            "social Event(fb_mobile_login)", "push Login(u1)", "push Sms()",
                            "push Tag(user_name, Asha)", "push Tag(user_type, Pro)"));
}

TEST_F(AnalyticsService, EachServiceGetsAValueInItsOwnForm)
{
    SignIn();
    Sent();
    analytics.LogEvent("paid", "250.50");
    EXPECT_THAT(Sent(),
                ElementsAre("attribution Event(af_paid, af_param_1=250.50)", "usage Event(ab_paid, ab_value=250.50)",
                            "product Event(fb_paid, value=250.5)", "social Event(fb_mobile_paid, 250.5)",
                            "push Tag(paid, 250.50)"));
    analytics.LogEvent("seen", "text");
    EXPECT_THAT(Sent(),
                ElementsAre("attribution Event(af_seen, af_param_1=text)", "usage Event(ab_seen, ab_value=text)",
                            "product Event(fb_seen)", "social Event(fb_mobile_seen)", "push Tag(seen, text)"));
    analytics.LogEvent("seen");
    EXPECT_THAT(Sent(),
                ElementsAre("attribution Event(af_seen)", "usage Event(ab_seen)", "product Event(fb_seen)",
                            "social Event(fb_mobile_seen)", "push Tag(seen, 0)"));
    analytics.BonusClaimed();
    EXPECT_THAT(Sent(),
                ElementsAre("attribution Event(bonus_claimed)", "usage Event(ab_bonus_claimed)",
                            "product Event(earn_virtual_currency)", "social Event(fb_mobile_bonus_claimed)",
                            "push Tag(bonus_claimed, 1)"));

    analytics.Purchased("50", "ABC-10");
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            "attribution Event(af_purchase, af_content_id=ABC-10, af_content_type=ABC, af_currency=INR, af_price=50, "
            "af_revenue=50)",
            "usage Event(ab_purchased, ab_coupon_code=ABC-10, ab_coupon_partner=ABC, ab_currency=INR, ab_price=50)",
            "product Event(purchase, coupon=ABC-10, currency=INR, price=50, source=ABC, value=50)",
            "social Purchase(50, INR, fb_content_id=ABC-10, fb_content_type=ABC)", "push Tag(amount_spent, 50)"));
    analytics.Purchased("50", "");
    EXPECT_THAT(Sent().filter("social"), ElementsAre("social Purchase(50, INR)"));
}

TEST_F(AnalyticsService, AnInstallationIsTenEvents)
{
    appModel.BuildConfig.applicationVersion = "1.2.3";
    const QScopedValueRollback code(MVK_Constants::APP_VERSION_CODE, 45);
    analytics.Initialize();
    analytics.InstallRegistered("IN", "ads", "feed");
    EXPECT_THAT(Sent().filter("usage Event").replaceInStrings("usage Event(ab_install_", "").replaceInStrings(")", ""),
                ElementsAre("registered_android", "registered_website", "registered_pro", "registered_1_2_3_45",
                            "registered_android_IN", "registered_website_IN", "registered_pro_IN",
                            "registered_1_2_3_45_IN", "source_ads", "source_ads_channel_feed"));
}

TEST_F(AnalyticsService, PushNeedsThePermissionAndEndsAtLogOut)
{
    auto& push = injector->Get<MVK_IPushService>();
    machine->MissingPermissions = {Permission::PostNotifications};
    SignIn();
    analytics.Shared();
    push.ShowInAppMessage();
    EXPECT_THAT(Sent().filter("push "), IsEmpty());

    machine->MissingPermissions.clear();
    push.Login("", "", "u1", "98");
    push.Logout();
    analytics.Shared();
    EXPECT_THAT(Sent().filter("push "),
                ElementsAre("push Login(u1)", "push Sms()", "push Tag(user_type, Pro)", "push Logout()"));
}

TEST_F(AnalyticsService, SocialEventsAreDroppedUntilTheClientIsReady)
{
    const auto client = std::make_shared<SlowSocialClient>();
    device.Outside().social = client;
    SignIn();
    analytics.Purchased("10", "");
    analytics.LogEvent("early");
    client->isInitialized = true;
    client->complete();
    analytics.LogEvent("late");

    EXPECT_THAT(client->sent, ElementsAre("fb_mobile_late"));
    EXPECT_EQ(injector->Get<MVK_ISocialService>().TargetUrl, "osg://Ludo");
}

TEST_F(AnalyticsService, ConversionDataFallsBackToOrganic)
{
    MVK_AttributionListener listener(*device.Outside().attribution);
    listener.OnConversionDataSuccess(R"({"media_source": "ads"})");
    EXPECT_EQ(listener.installSource, "ads");
    EXPECT_EQ(listener.installChannel, "organic");
}

TEST_F(AnalyticsService, BothLogsReachTheCrashLog)
{
    analytics.Initialize();
    Sent();
    MVK_Debug::LogError("ours");
    qInfo("the engine's");
    EXPECT_THAT(Sent(),
                ElementsAre("crash Log(ours)",
                            testing::ResultOf(
                                [](const QString& line) { return line.startsWith("crash Log(the engine's"); }, true)));
}

} // namespace
} // namespace ostrel::services
