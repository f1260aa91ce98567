/*
 * Plays deposits through the real screens and checks both what the popups show and which orders
 * the sandbox received. A test first sets the server's behaviour with `Control` or `Intercept`,
 * then enters an amount and presses a payment button, because the outcome must be in place before
 * the order is made. Other tests kill and restart the application, or hold answers back, to check
 * that pending orders are remembered and that answers are not taken for another order's.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"
#include "e2e/account/WalletFixture.h"

namespace ostrel::test {
namespace {

using testing::HasSubstr;

const QString Order = "POST /payment/deposit/create-order";
const QString Status = "DepositStatusPopup";

class Deposit : public WalletFixture {
protected:
    // Needs the wallet in reach, so a popup from an earlier payment has to be dismissed first.
    void Enter(const QString& amount)
    {
        Open("addCashButton", "DepositPopup");
        Type("amountInputField", amount);
    }
    // The field stays open after a first coupon, so the button that reveals it is pressed only
    // when needed. Ends with the confirmation still open, whether the code was taken or refused;
    // the caller reads and dismisses it.
    void TypeCoupon(const QString& code)
    {
        if (!IsShown("couponInputField"))
            Press("inputCouponButton");
        Type("couponInputField", code);
        Open("applyCouponsButton", "ConfirmationPopup");
    }
    // Reads the ids that the application itself has stored, not what the sandbox knows.
    QStringList Pending() { return Get<MVK_IAppModel>().PersistentData.DepositOrderIds(); }
};

TEST_F(Deposit, ByUpiWithAListedCouponRaisesTheBalanceOnce)
{
    OpenWallet();
    Screenshot("WalletPopup");
    Enter("250");
    Screenshot("DepositPopup");
    EXPECT_TRUE(Shows("+ ₹ 2,000.00")) << "the chips write money as the wallet does";
    Open("OSG_CouponsCellView[0]/applyButton", "ConfirmationPopup");
    // Read from the popup, so the test does not depend on which coupon is listed first; the order
    // must carry the same code.
    const QString code = Text("ConfirmationPopup/headingText");
    Dismiss("ConfirmationPopup", "yesButton");
    Screenshot("DepositPopup-coupon");

    // The second press must not create a second order, which the count below checks.
    DoublePress("upiButton");
    WaitFor("DepositStatus_001");
    WaitFor("DepositStatus_003");
    Step(1.5);
    Screenshot(Status);
    EXPECT_EQ(sandbox.Count(Order), 1);
    EXPECT_EQ(sandbox.Last(Order).body, (Json{{"amount", "250"}, {"promoCode", code}}));

    Dismiss(Status);
    // The main balance starts at 100, so one credit of 250 gives 350; a second would give 600.
    EXPECT_EQ(Text("mainBalance"), "₹ 350.00");
    // The English locale groups thousands as the wallet does: 2400 becomes "2,400.00".
    EXPECT_EQ(Text("walletBalanceText"),
              "₹ " + QLocale("en").toString(Get<MVK_IAppModel>().Profile.wallet.Total(), 'f', 2));
    EXPECT_GE(Get<MVK_IAppModel>().Profile.wallet.Total(), 2400);
    EXPECT_FALSE(Get<MVK_IAppModel>().IsPaying);
}

TEST_F(Deposit, ByEachGatewayAndAFailedOneSaysSo)
{
    OpenWallet();
    // The cases share one wallet, so their order matters: 100 + 200 = 300, then 500, and the
    // cancelled and failed payments leave it at 500.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"Cashfree", "success", "DepositStatus_003", "₹ 300.00"},
        {"Juspay", "success", "DepositStatus_003", "₹ 500.00"},
        {"Juspay", "cancelled", "DepositStatus_004", "₹ 500.00"},
        {"Cashfree", "failed", "DepositStatus_004", "₹ 500.00"},
    };
    for (const auto& [gateway, outcome, statusKey, balance] : cases) {
        sandbox.Control("payments", {{"gateway", gateway}});
        sandbox.Control("paymentOutcome", {{"outcome", outcome}});
        Enter("200");
        Press("netBankingButton");
        WaitFor(statusKey);
        Step(0.5);
        Screenshot(Status + "-" + outcome);
        Dismiss(Status);
        EXPECT_EQ(Text("mainBalance"), balance) << gateway << ' ' << outcome;
    }
}

TEST_F(Deposit, TheAmountKeepsToTheLimitsAndACouponToItsAmount)
{
    OpenWallet();
    Enter("1");
    // Return makes the field correct itself: leading zeros go, 5 is too little and is cleared, and
    // 20000 is cut to 10000. That last amount stays in the field for the next step.
    for (const auto& [typed, kept] : {std::pair{"00050", "50"}, {"5", ""}, {"20000", "10000"}}) {
        Type("amountInputField", typed);
        PressKey(Qt::Key_Return);
        EXPECT_EQ(Find("amountInputField").property("text").toString(), kept);
    }
    Open("upiButton", "ConfirmationPopup");
    EXPECT_TRUE(Shows("Confirmation_044")) << "above the limit of an unverified player";
    Dismiss("ConfirmationPopup", "noButton");

    TypeCoupon("nosuch1");
    // A refusal has nothing to decline, so there is no second button. The message shows the code
    // in capitals although it was typed in small letters.
    EXPECT_FALSE(IsShown("noButton"));
    EXPECT_THAT(Text("messageText").toStdString(), HasSubstr("NOSUCH1"));
    Dismiss("ConfirmationPopup", "yesButton");
    // The refused code makes way for the next, typed without clearing the field first.
    Press("couponInputField");
    // Single keys go to the field as it stands. Had the refused code stayed, the text would be
    // NOSUCH1FLAT25.
    for (const Qt::Key key : {Qt::Key_F, Qt::Key_L, Qt::Key_A, Qt::Key_T, Qt::Key_2, Qt::Key_5})
        PressKey(key);
    EXPECT_EQ(Find("couponInputField").property("text").toString().toUpper(), "FLAT25");
    TypeCoupon("flat25");
    Dismiss("ConfirmationPopup", "yesButton");
    EXPECT_TRUE(IsShown("appliedCouponCellView"));

    // The coupon was applied to 10000. Changing the amount drops it, so the order goes out with an
    // empty `promoCode`.
    Type("amountInputField", "150");
    Press("upiButton");
    WaitFor("DepositStatus_003");
    EXPECT_EQ(sandbox.Last(Order).body, (Json{{"amount", "150"}, {"promoCode", ""}}));
}

TEST_F(Deposit, APendingOneOutlivesAKillAndIsDroppedOnceSettled)
{
    sandbox.Control("paymentOutcome", {{"outcome", "pending"}});
    OpenWallet();
    Enter("200");
    Press("upiButton");
    WaitFor("DepositStatus_002");
    Step(1);
    Screenshot(Status + "-pending");
    EXPECT_FALSE(IsEnabled("checkStatusButton"));
    // The button is still off one second after the pending status appears and has to come on
    // within the next 30.
    Step(30);
    EXPECT_TRUE(IsEnabled("checkStatusButton"));

    Kill();
    // Counted while the application is dead, so a higher count can only come from the restarted
    // one.
    const int asked = sandbox.Count("/payment/deposit/order-status/*");
    Start();
    WaitForPanel("HomeScreen");
    WaitUntil([&] { return sandbox.Count("/payment/deposit/order-status/*") > asked; });
    EXPECT_EQ(Pending().size(), 1);
    sandbox.Control("settleDeposit");
    WaitUntil([&] { return Pending().isEmpty(); }, 400);
}

TEST_F(Deposit, AnOrderIsRememberedFromItsCreationThroughAKillBeforeAnyStatus)
{
    const QString status = "GET /payment/deposit/order-status/*";
    OpenWallet();
    // With every status answer held, the application knows nothing but that the order was created
    // when it is killed.
    sandbox.Intercept(status, {.hold = true});
    Enter("200");
    Press("upiButton");
    WaitUntil([&] { return sandbox.Count(Order) == 1; });
    Kill();
    // Released before the restart, so that the new run gets its answers.
    sandbox.Restore(status);
    const int asked = sandbox.Count(status);

    Start();
    WaitForPanel("HomeScreen");
    WaitUntil([&] { return sandbox.Count(status) > asked; });
    EXPECT_EQ(Pending().size(), 1);
    sandbox.Control("settleDeposit");
    WaitUntil([&] { return Pending().isEmpty(); }, 400);
}

TEST_F(Deposit, AnOrderThatGetsNoAnswerHoldsNothingUp)
{
    OpenWallet();
    // During play no dialog opens, so the status popup itself must tell.
    Get<MVK_IAppModel>().IsPlaying = true;
    sandbox.Intercept(Order, {.status = 502, .times = 1});
    Enter("200");
    Press("upiButton");
    WaitFor("DepositStatus_004");
    Dismiss(Status);
    // The second half expects a dialog, which does not open during play.
    Get<MVK_IAppModel>().IsPlaying = false;

    // An expired session takes another way out, through a dialog to the login screen, and must
    // clear `IsPaying` too.
    sandbox.Intercept(Order, {.status = 401, .times = 1});
    Enter("200");
    Press("upiButton");
    Press("Confirmation_014");
    WaitForPanel("LoginScreen");
    EXPECT_FALSE(Get<MVK_IAppModel>().IsPaying);
}

TEST_F(Deposit, ALateAnswerAboutAnEarlierOneIsNotShownForTheNext)
{
    OpenWallet();
    sandbox.Intercept("/payment/deposit/order-status/*", {.hold = true});
    Enter("200");
    Press("upiButton");
    WaitUntil([&] { return sandbox.Count("/payment/deposit/order-status/*") == 1; });
    // Closed while the first order's status is still unanswered, so that answer arrives during the
    // next payment.
    Dismiss(Status, "closeButton");

    // Set after the first order was made and before the second, so the two end differently.
    sandbox.Control("paymentOutcome", {{"outcome", "failed"}});
    Enter("300");
    Press("upiButton");
    sandbox.Restore();
    // The first order's 200 brings the balance from 100 to 300.00, yet the popup must go on
    // waiting for the second order and then show that one's failure.
    WaitFor("₹ 300.00");
    EXPECT_TRUE(Shows("DepositStatus_001"));
    WaitFor("DepositStatus_004");
}

TEST_F(Deposit, AFeeAboveTheBalanceLeadsToTheFormWithTheShortfall)
{
    // Set before the application starts, so that it signs in with this wallet.
    sandbox.SetWallet({{"main", 1.5}, {"win", 0.25}, {"bonus", 50}});
    StartSignedIn();
    OpenLink("osg://Ludo/Ludo_Classic/ClassicJoin=10");
    WaitForPanel("KDO_LowBalancePopup_Bundle");
    Screenshot("LowBalancePopup");
    // 10 less 51.75, of which the bonus pays nothing, rounded up to whole rupees.
    EXPECT_EQ(Text("totalBalanceText"), "₹ 51.75");
    EXPECT_EQ(Text("unusableBonusText"), "- ₹ 50.00");
    // Main and win make 1.75 usable; 10 - 1.75 = 8.25, which becomes 9 in whole rupees and is
    // filled into the form.
    EXPECT_EQ(Text("shortfallText"), "₹ 8.25");
    EXPECT_EQ(Text("remainingFeeText"), "₹ 9.00");
    Open("addButton", "DepositPopup");
    EXPECT_EQ(Find("amountInputField").property("text").toString(), "9");
}

TEST_F(Deposit, APlayerOfAnotherCountryBuysCoins)
{
    sandbox.Control("player", {{"dialingCode", "977"}, {"mobileNo", "9841000123"}});
    OpenWallet();
    Screenshot("WalletPopup-coins");
    EXPECT_FALSE(Text("mainBalance").contains("₹"));
    EXPECT_FALSE(IsShown("tdsDetailsButton"));

    // At a rate of 0.5, 200 coins cost 100 rupees. The order below still carries the 200 that was
    // typed.
    sandbox.Intercept("/payment/conversion-rate", {.patch = Json{{"conversionRate", 0.5}}});
    Open("addCoinsButton", "DepositCoinsPopup");
    Type("amountInputField", "200");
    Screenshot("DepositCoinsPopup");
    EXPECT_EQ(Text("conversionValueText"), "₹ 100.00");
    EXPECT_FALSE(IsShown("upiButton"));
    Press("netBankingButton");
    WaitFor("DepositStatus_003");
    EXPECT_EQ(sandbox.Last(Order).body["amount"], Json("200"));
    Dismiss(Status);

    // This one sends the price instead, and offers its last bundle too.
    for (MVK_Country& country : Get<MVK_IAppModel>().AppConfig.countries)
        country.coinBundles = "100,200,300,400";
    // Opened by signal, without going through a button of the wallet.
    Get<MVK_PanelSignals>().OpenPanel.Dispatch(std::make_shared<MVK_PopupVo>("InAppPurchasePopup"));
    WaitForPanel("InAppPurchasePopup");
    Step(0.5);
    Screenshot("InAppPurchasePopup");
    const QStringList bundles = Get<MVK_IAppModel>().Country()->coinBundles.split(u',');
    EXPECT_EQ(Texts("coinText").size(), bundles.size());
    Press("selectButton[0]");
    Step(0.5);
    Screenshot("InAppPurchasePopup-sheet");
    DoublePress("netBankingButton");
    WaitFor("DepositStatus_003");
    // One order from the coins popup and one from this double press.
    EXPECT_EQ(sandbox.Count(Order), 2);
    // The first bundle of 100 coins at 0.5 is sent as "50".
    EXPECT_EQ(sandbox.Last(Order).body["amount"], Json(QString::number(bundles.first().toInt() / 2.0)));
}

} // namespace
} // namespace ostrel::test
