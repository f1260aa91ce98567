/*
 * Exercises the payment and login services against the sandbox, which decides how a payment ends
 * and what number and text message arrive. The fixture starts the application with a remembered
 * sign-in and goes no further than the start.
 */
#include "core/services/MVK_ILoginService.h"
#include "core/services/MVK_IPaymentService.h"
#include "e2e/core/CoreTest.h"

namespace ostrel::test {
namespace {

struct StandIns : CoreTest {
    StandIns()
    {
        RememberSignIn();
        Start();
    }

    QStringList heard;
    Owner listener;
};

TEST_F(StandIns, EveryPaymentEndsInAStatusCheckOfItsSettledOrder)
{
    auto& payments = Get<MVK_IPaymentService>();
    payments.Initialize();
    // The order in this signal is how the test learns that a payment is over.
    listener.Listen(Signals().GetDepositStatus, [this](const QString& order, bool) { heard += order; });

    const struct {
        QString order, gateway, session, outcome, status;
    } cases[] = {
        {"A", "Cashfree", "session_A", "success", "success"},
        {"B", "Juspay", R"({"payload": {"orderId": "B"}})", "cancelled", "failed"},
        {"C", "UPI", "upi://pay?tr=C", "success", "success"},
        {"D", "Cashfree", "session_D", "pending", "pending"},
    };
    for (const auto& [order, gateway, session, outcome, status] : cases) {
        const Json row{{"orderId", order}, {"amount", "10"}, {"status", "pending"}};
        // The order has to be among the sandbox's deposits before Pay, since settleDeposit below
        // refers to it by its id.
        sandbox.Control("history", {{"list", "deposits"}, {"add", Json::Array().Append(row)}});
        sandbox.Control("paymentOutcome", {{"outcome", outcome}});
        payments.Pay(gateway, gateway == "UPI", order, session);
        // Waiting for this order and not for a count keeps the cases apart, as heard isn't cleared
        // between them.
        WaitUntil([&] { return heard.contains(order); });
        // Settling as "pending" changes nothing, and tells the status.
        EXPECT_EQ(sandbox.Control("settleDeposit", {{"orderId", order}, {"status", "pending"}}).AsText(), status);
    }
}

TEST_F(StandIns, TheHintAndTheCodeComeFromTheSandbox)
{
    auto& login = Get<MVK_ILoginService>();
    login.Initialize(false);
    sandbox.Control("numberHint", {{"number", "+919876543210"}});
    sandbox.Control("textMessage", {{"text", "Your code is 123456"}});
    const auto hear = [this](const QString& text) { heard += text; };
    login.RequestMobileNumber(hear);
    login.BindOtpListener(hear);

    WaitUntil([this] { return heard.size() == 2; });
    EXPECT_EQ(heard, QStringList({"+919876543210", "123456"}));
}

} // namespace
} // namespace ostrel::test
