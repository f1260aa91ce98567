/*
 * Checks which native method each kind of payment calls, and that a finished order is heard once.
 * The fixture's calls holds the arguments that each module method received, and heard collects the
 * orders announced by GetDepositStatus. Reports sent with CallFromThread reach the service only
 * when clock.Step runs, so the tests step before they look.
 */
#include "core/signals/MVK_AppSignals.h"
#include "services/native/NativeModules.h"
#include "services/native/tests/DeviceServiceFixture.h"
#include "services/payments/MVK_PaymentService.h"

namespace ostrel::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PaymentService : test::DeviceServiceFixture {
    PaymentService()
    {
        injector->Share<MVK_AppSignals>(appSignals);
        // The flag of the signal is ignored; the tests compare orders alone.
        owner.Listen(appSignals.GetDepositStatus, [this](const QString& order, bool) { heard += order; });
    }

    void InitializeWithModules()
    {
        // The modules have to be installed before Initialize, which is when the service looks them
        // up.
        InstallModule(NativeModules::Upi, {"initUpiPayment"});
        InstallModule(NativeModules::Juspay, {"initJusPayPayment"}, "getPaymentInstance");
        InstallModule(NativeModules::Cashfree, {"initCashFreePayment"});
        service.Initialize();
    }

    MVK_AppSignals appSignals;
    MVK_PaymentService& service = Make<MVK_PaymentService>();
    const NativeValue activity = device.Bridge().CurrentActivity();
};

TEST_F(PaymentService, AnyReportOfAGatewayLeadsToOneStatusCheckOnTheFrameThread)
{
    InitializeWithModules();
    service.Pay("JUSPAY v2", false, "A", "{}");
    // Value 1 is the listener, after the activity. A failure takes its response from the third
    // argument, here an empty one.
    CallFromThread(calls["initJusPayPayment"].value(1), "onPaymentFailure", {QString("status"), QString("reason"), {}});
    EXPECT_THAT(heard, IsEmpty());
    clock.Step();

    service.Pay("cashfree", false, "B", "session");
    // Taken from the call itself, so the comparison below really tests the other five values and
    // their order.
    const NativeValue listener = calls["initCashFreePayment"].value(1);
    EXPECT_THAT(calls["initCashFreePayment"],
                ElementsAre(activity, listener, QString("session"), QString("B"), true, false));
    CallFromThread(listener, "onPaymentSuccess", {QString("paid")});
    // The first report has cleared the order, so this one adds no second "B".
    CallFromThread(listener, "onPaymentSuccess", {QString("paid")});
    clock.Step();
    EXPECT_THAT(heard, ElementsAre("A", "B"));
}

TEST_F(PaymentService, UpiEndsWithTheFirstRegainedFocusEvenAfterALateReportOfAnOlderOrder)
{
    InitializeWithModules();
    service.Pay("Cashfree", false, "old", "session");
    // Replaces "old" before it has finished. The gateway still says Cashfree, which shows that the
    // UPI flag decides.
    service.Pay("Cashfree", true, "new", "upi://pay");
    EXPECT_THAT(calls["initUpiPayment"], ElementsAre(activity, QString("upi://pay"), QString("new")));

    // Refused, because it names "old" while "new" is being paid. The refusal must leave the focus
    // listener in place.
    CallFromThread(calls["initCashFreePayment"].value(1), "onPaymentSuccess", {QString()});
    clock.Step();
    appSignals.OnApplicationFocus.Dispatch(false);
    EXPECT_THAT(heard, IsEmpty());
    appSignals.OnApplicationFocus.Dispatch(true);
    appSignals.OnApplicationFocus.Dispatch(true);
    EXPECT_THAT(heard, ElementsAre("new"));
}

TEST_F(PaymentService, AnAbsentModuleIsLoggedAndLeavesTheOthersWorking)
{
    InstallModule(NativeModules::Cashfree, {"initCashFreePayment"});
    service.Initialize();
    service.Pay("Another", false, "A", "");
    // The name matches, but the module was never installed, so the call fails inside Attempt and
    // is logged.
    service.Pay("Juspay", false, "B", "{}");
    EXPECT_THAT(calls.keys(), IsEmpty());
    EXPECT_TRUE(log.contains("<MVK_PaymentService/Pay> Exception: "));

    service.Pay("Cashfree", false, "C", "session");
    EXPECT_THAT(calls.keys(), ElementsAre("initCashFreePayment"));

    // The UPI module is absent too, but focus is listened to before the call fails, so regaining
    // it still ends "D".
    service.Pay("Cashfree", true, "D", "upi://pay");
    appSignals.OnApplicationFocus.Dispatch(true);
    EXPECT_THAT(heard, ElementsAre("D"));
}

} // namespace
} // namespace ostrel::services
