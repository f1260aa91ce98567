#include "services/native/MVK_ConnectivityService.h"
#include "services/native/MVK_LoginService.h"
#include "services/native/MVK_ReviewService.h"
#include "services/native/MVK_SupportService.h"
#include "services/native/MVK_UpdateService.h"
#include "services/native/NativeModules.h"
#include "services/native/tests/DeviceServiceFixture.h"

namespace ostrel::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString Link = "https://example.com/get";

struct LoginService : test::DeviceServiceFixture {
    void InitializeWithModule()
    {
        InstallModule(NativeModules::Login, {"setActivity", "RequestMobileNoHint", "StartListening", "StopListening"});
        service.Initialize(false);
    }
    void Receive(const QString& text, const QString& outcome = "OnOtpReceiveSuccess")
    {
        device.Bridge().SendMessage(NativeModules::OtpReceiver, outcome, text);
    }

    MVK_LoginService& service = Make<MVK_LoginService>();
};

TEST_F(LoginService, OneHintAnswersEveryRequestOnce)
{
    InitializeWithModule();
    service.RequestMobileNumber(hear);
    service.RequestMobileNumber(hear);
    clock.Step();
    EXPECT_THAT(heard, IsEmpty());
    for (const QString number : {"+911", "+912"})
        CallFromThread(calls["RequestMobileNoHint"].value(0), "onResult", {number, 1});
    clock.Step();
    EXPECT_THAT(heard, ElementsAre("+911", "+911"));
}

TEST_F(LoginService, WithoutItsModuleTheHintIsEmptyOnTheNextFrame)
{
    service.Initialize(true);
    service.BindOtpListener(hear);
    service.RequestMobileNumber(hear);
    EXPECT_THAT(heard, IsEmpty());
    clock.Step();
    EXPECT_THAT(heard, ElementsAre(""));
}

TEST_F(LoginService, TheFirstSixDigitsGoOnceToThoseBoundAndToNoLog)
{
    InitializeWithModule();
    service.BindOtpListener(hear);
    service.BindOtpListener(hear);
    Receive("Your code is 1234");
    Receive("Error 999999", "OnOtpReceiveError");
    Receive("Use 7654321 within 10 minutes");
    Receive("111111");

    service.BindOtpListener(hear);
    service.UnbindOtpListener();
    Receive("222222");

    EXPECT_THAT(heard, ElementsAre("765432", "765432"));
    EXPECT_TRUE(calls.contains("StartListening") && calls.contains("StopListening"));
    EXPECT_FALSE(log.contains("765432"));
}

struct FakeStore : StoreClient {
    void RequestUpdateInfo(UpdateInfoCallback answered) override { answered(code, info); }
    void StartImmediateUpdate(OutcomeCallback ended) override { ended("UserCancelled"); }
    void RequestReviewFlow(OutcomeCallback answered) override { answered(code); }
    void LaunchReviewFlow(OutcomeCallback) override { ++reviews; }

    QString code = NoError;
    std::optional<UpdateInfo> info;
    int reviews = 0;
};

using NativeServices = test::DeviceServiceFixture;

TEST_F(NativeServices, TheUpdaterTakesTheLinkAndItsFailureIsReported)
{
    const NativeRef updater = InstallModule(NativeModules::Updater, {"downloadAndInstall"});
    auto& service = Make<MVK_UpdateService>();
    service.Initialize();
    EXPECT_TRUE(service.Update(Link, "2.0"));
    EXPECT_THAT(calls["downloadAndInstall"].mid(1), ElementsAre(Link, QString("2.0")));

    updater->Define("downloadAndInstall", [](const NativeArguments&) { throw NativeError("No room"); });
    EXPECT_FALSE(service.Update(Link, "2.0"));
    EXPECT_THAT(machine->OpenedLinks, IsEmpty());
}

TEST_F(NativeServices, WithoutTheUpdaterEveryEndOfTheStoreFlowOpensTheLinkOnce)
{
    auto& service = Make<MVK_UpdateService>();
    service.Initialize();
    EXPECT_TRUE(service.Update(Link, "2.0"));
    EXPECT_THAT(machine->OpenedLinks, ElementsAre(Link));

    const auto store = std::make_shared<FakeStore>();
    device.Outside().store = store;
    const std::tuple<QString, std::optional<StoreClient::UpdateInfo>, QString> cases[] = {
        {"StoreMissing", {}, "StoreMissing"},
        {StoreClient::NoError, {}, "'appUpdateInfo' is null."},
        {StoreClient::NoError, {{"UpToDate", true}}, "UpToDate"},
        {StoreClient::NoError, {{StoreClient::UpdateAvailable, false}}, "'appUpdateOptions' is null."},
        {StoreClient::NoError, {{StoreClient::UpdateAvailable, true}}, "UserCancelled"},
    };
    for (const auto& [code, info, reason] : cases) {
        store->code = code;
        store->info = info;
        machine->OpenedLinks.clear();
        EXPECT_TRUE(service.Update(Link, "2.0"));
        EXPECT_THAT(machine->OpenedLinks, ElementsAre(Link));
        EXPECT_TRUE(log.contains("<MVK_UpdateService/CheckForUpdate> " + reason)) << qPrintable(reason);
    }
}

TEST_F(NativeServices, AReviewOpensTheLinkOnlyWhenForcedOrWithoutAStore)
{
    auto& service = Make<MVK_ReviewService>();
    service.Review(false, Link + "/absent");
    const auto store = std::make_shared<FakeStore>();
    device.Outside().store = store;
    service.Review(true, Link + "/forced");
    service.Review(false, Link);
    store->code = "StoreMissing";
    service.Review(false, Link);

    EXPECT_THAT(machine->OpenedLinks, ElementsAre(Link + "/absent", Link + "/forced"));
    EXPECT_EQ(store->reviews, 1);
}

TEST_F(NativeServices, ChatSucceedsOnlyWithItsModule)
{
    auto& service = Make<MVK_SupportService>();
    service.Initialize();
    EXPECT_FALSE(service.Chat("site", "asha", "98"));

    const NativeRef chat = InstallModule(NativeModules::SupportChat, {"startChat"});
    device.Bridge().Class(NativeModules::SupportChat)->DefineField("INSTANCE", chat);
    service.Initialize();
    EXPECT_TRUE(service.Chat("site", "asha", "98"));
    EXPECT_THAT(calls["startChat"], ElementsAre(QString("site"), QString("asha"), QString("98")));
}

TEST_F(NativeServices, ConnectivityNeedsItsModuleAndReportsOnTheFrameThread)
{
    auto& service = Make<MVK_ConnectivityService>();
    service.Initialize();
    service.StartSpeedDetection(hear);
    EXPECT_FALSE(service.IsConnected());

    InstallModule(NativeModules::Network, {"startSpeedDetection"})->Define("isConnected", [](const NativeArguments&) {
        return true;
    });
    service.Initialize();
    EXPECT_TRUE(service.IsConnected());
    for (const auto& callback : {hear, {}}) {
        service.StartSpeedDetection(callback);
        CallFromThread(calls["startSpeedDetection"].value(1), "onSpeedChange", {QString("Fast")});
    }
    EXPECT_THAT(heard, IsEmpty());
    clock.Step();
    EXPECT_THAT(heard, ElementsAre("Fast"));
}

} // namespace
} // namespace ostrel::services
