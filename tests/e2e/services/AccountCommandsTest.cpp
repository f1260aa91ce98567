/*
 * Dispatches the application's account signals, for wallet, profile, history, deposits, payouts
 * and identity, and checks the requests that reach the sandbox, the answers announced, the dialogs
 * and the reported events. Each test signs in before its first request; sandbox data that the
 * sign-in should load is set before that. One fixture runs a single table of requests twice, once
 * answered and once failing, while the others follow longer flows step by step. Answers and events
 * are emptied as they are taken, so each check covers what has happened since the one before, and
 * the order of the checks matters.
 */
#include "CommandTest.h"
#include "core/history/GameHistoryRecords.h"
#include "core/history/LeaderboardRecords.h"
#include "core/history/ReferralRecords.h"
#include "core/history/TransactionHistoryRecords.h"
#include "core/panels/MVK_PanelView.h"
#include "core/payments/DepositRecords.h"
#include "core/payments/PayoutRecords.h"
#include "core/payments/TaxRecords.h"
#include "core/profile/IdentityRecords.h"
#include "core/profile/ProfileRequests.h"
#include "core/requests/MVK_PanelSignals.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A default record with one field set. The value's type is kept out of deduction, so it follows
// from the member pointer alone and a literal such as "12.5", or a braced list, converts to the
// field's type.
template <class Record, class Value>
Record With(Value Record::*field, std::type_identity_t<Value> value)
{
    Record record;
    record.*field = value;
    return record;
}

// Both numbers differ from the 0 and 10 that an untouched request sends, so the expected queries
// show that paging is really passed on. Works for request types that have a metaVo.
template <class Request>
Request ThirdPage(Request request)
{
    request.metaVo.skip = 40;
    request.metaVo.limit = 5;
    return request;
}

MVK_WithdrawRequestVo UpiPayout(const QString& amount)
{
    MVK_WithdrawRequestVo payout;
    payout.amount = amount;
    payout.payoutType = "UPI";
    payout.accountInfo.upiId = "asha@bank";
    return payout;
}

// The sandbox logs a file by name, type and size, so the content is filler and its length is what
// shows: 500 bytes are logged as "size":500.
MVK_KYCRequestVo Document(qsizetype bytes)
{
    return With(&MVK_KYCRequestVo::files,
                {FormSection::File("frontImage", QByteArray(bytes, 'x'), "imageFront.jpg", "image/jpeg"),
                 FormSection::Text("cardType", "PAN")});
}

// Holds the table of requests and the helpers that bring a request and its answers into the text
// form used there. A new command is covered by both table tests once it has a row.
class Requests : public CommandTest {
protected:
    /// One command's request, and what comes of it.
    struct Exchange {
        // Deferred, so that a test can first note the number of requests and put an interception
        // in place.
        std::function<void()> ask;
        // Method and path as the sandbox logs them; the same text serves for counting and
        // intercepting.
        QString target;
        /// The query of a GET, or else the body.
        QString sent;
        // The announced answers joined by commas, as TakeAnswer returns them.
        QString answer;
        /// After a failure of no known kind: the dialog, and what is announced once the player has given up.
        QString dialog;
        // Empty where giving up announces nothing, and where the test does not give up because the
        // dialog has no cancel.
        QString lastWord;
    };

    QList<Exchange> Exchanges();

    // The signal alone decides the parameter types, so the arguments may be plain literals or
    // braced lists. They are copied, since the call comes later, but the signal is held by
    // reference and must outlive the function returned.
    template <class... Values>
    std::function<void()> Asking(Signal<Values...>& signal, std::type_identity_t<Values>... values)
    {
        return [=, this, &signal] { Ask(signal, values...); };
    }
    QString Sent(const Exchange& exchange)
    {
        // Reads the latest request to that target, so it has to be called before another one goes
        // there. A request without parameters gives "{}".
        const Message request = sandbox.Last(exchange.target);
        return (request.channel == "GET" ? request.query : request.body).Dump();
    }
    /// Without the profile's refresh that follows some of them.
    QString TakeAnswer()
    {
        QStringList answers = TakeAnswers();
        // Removes exact matches only: "SetProfile KYC true" and "SetProfile Edit true" stay, as
        // those are the answers of their own commands.
        answers.removeAll("SetProfile true");
        return answers.join(", ");
    }
};

// Building the list also puts sample histories into the sandbox, so a call has a side effect. An
// empty dialog means that the failure passes without a question and without a second request. That
// holds for the payout, the conversion and the Aadhaar number, but also for looking up a coupon, a
// deposit's status and the verified accounts. The method does not decide it: the invoice, the
// upload, the profile and the feedback are no GETs and still offer a retry.
QList<Requests::Exchange> Requests::Exchanges()
{
    using Transactions = MVK_TransactionHistoryType;
    MVK_AppSignals& app = Signals();
    // Query values are text, hence the quotes round 40 and 5; a JSON body keeps its numbers, as in
    // {"avatar":0}.
    const QString thirdPage = R"({"skip":"40","limit":"5"})";
    // The type picks the path and comes back as a number in the answer: Withdrawals 0, Deposits 1,
    // Bonus 2, Refund 3.
    const auto transactions = [&](Transactions type) {
        return Asking(app.GetTransactionHistory,
                      ThirdPage(With(&MVK_TransactionHistoryRequestVo::transactionHistoryType, type)));
    };
    const auto games = With(&MVK_GameHistoryRequestVo::gameHistoryType, MVK_GameHistoryType::SnakesAndLadders);
    const auto monthly = With(&MVK_LeaderboardRequestVo::leaderboardType, MVK_LeaderboardType::Monthly);
    const auto weekly = With(&MVK_ReferralLeaderboardRequestVo::leaderboardType, MVK_ReferralLeaderboardType::Weekly);

    sandbox.Control("sampleHistories", {{"count", 1}});
    return {
        {Asking(app.GetWallet), "GET /users/wallet", "{}", "SetWallet", RetryOrHelpDesk, ""},
        {Asking(app.GetCoupons, MVK_MetaVo()), "GET /promo/coupons", R"({"skip":"0","limit":"10"})", "SetCoupons {}",
         RetryOrCancel, "SetCoupons {}"},
        {Asking(app.GetCouponByCode, "FLAT25", 200), "GET /promo/coupons/FLAT25", "{}", "SetCouponByCode {}", "", ""},
        {Asking(app.GetConversionRate), "GET /payment/conversion-rate", "{}", "SetConversionRate {}", RetryOrCancel,
         "SetConversionRate none"},
        {Asking(app.GetDepositStatus, "DEP100000", false), "GET /payment/deposit/order-status/DEP100000", "{}",
         "SetDepositStatus success DEP100000", "", "SetDepositStatus pending DEP100000"},
        {Asking(app.GetWithdrawOrder, UpiPayout("100")), "POST /payment/payout/create-order",
         R"({"amount":"100","payoutType":"UPI","accountInfo":{"upiId":"asha@bank"}})", "SetWithdrawStatus {}", "",
         "SetWithdrawStatus {}"},
        {Asking(app.GetConvertToMainOrder, With(&MVK_ConvertToMainRequestVo::amount, "12.5")),
         "POST /payment/payout/convert-to-main", R"({"amount":"12.5"})", "SetConvertToMainStatus {}", "",
         "SetConvertToMainStatus {}"},
        {Asking(app.GetVerifiedAccounts), "GET /payment/payout/verified-accounts", "{}", "SetVerifiedAccounts {}", "",
         ""},
        {Asking(app.GetTDSDetails), "GET /payment/payout/tax-details", "{}", "SetTDSDetails {}", RetryOrCancel,
         "SetTDSDetails none"},
        {Asking(app.GetInvoice, {"DEP100000", false}), "POST /payment/generate-invoice",
         R"({"orderId":"DEP100000","overwrite":false})",
         "SetInvoice DEP100000 " + sandbox.Url("/pages/invoices/DEP100000"), RetryOrCancel, ""},
        {Asking(app.VerifyAadhaarNumber, With(&MVK_AadhaarRequestVo::aadhaarId, "987654321098")),
         "POST /users/aadhaar-kyc", R"({"aadhaarId":"987654321098"})", "OnVerifyAadhaarNumber {} true", "",
         "OnVerifyAadhaarNumber {} false"},
        {Asking(app.UploadKYC, Document(500)), "POST /users/upload-kyc",
         R"({"cardType":"PAN","frontImage":{"filename":"imageFront.jpg","type":"image/jpeg","size":500}})",
         "SetProfile KYC true", RetryOrCancel, "SetProfile KYC false"},
        {Asking(app.UpdateProfile, "Edit", With(&MVK_ProfileRequestVo::avatar, 0)), "PUT /users/me", R"({"avatar":0})",
         "SetProfile Edit true", RetryOrCancel, "SetProfile Edit false"},
        {Asking(app.SendFeedback, With(&MVK_FeedbackRequestVo::message, "Nice"), nullptr, "ConfirmationPopup"),
         "POST /users/feedback", R"({"message":"Nice"})", "", RetryOrCancel, ""},
        {Asking(app.GetGameHistory, ThirdPage(games), "GameHistoryPopup"), "GET /history/snakesandladders", thirdPage,
         "SetGameHistory 4 {}", RetryOrCancel, ""},
        {transactions(Transactions::Withdrawals), "GET /payment/payout/history", thirdPage,
         "SetTransactionHistory 0 {}", RetryOrCancel, ""},
        {transactions(Transactions::Deposits), "GET /payment/deposit/history", thirdPage, "SetTransactionHistory 1 {}",
         RetryOrCancel, ""},
        {transactions(Transactions::Bonus), "GET /transactions/bonus/history", thirdPage, "SetTransactionHistory 2 {}",
         RetryOrCancel, ""},
        {transactions(Transactions::Refund), "GET /transactions/refund/history", thirdPage,
         "SetTransactionHistory 3 {}", RetryOrCancel, ""},
        {Asking(app.GetLeaderboardData, monthly), "GET /history/leaderboard",
         R"({"game":"zidurezizuv","dwm":"month","skip":"0","limit":"10"})", "SetLeaderboardData 2 {}", RetryOrCancel,
         ""},
        {Asking(app.GetReferralHistory, ThirdPage(MVK_ReferralHistoryRequestVo())), "GET /promo/referral/history",
         thirdPage, "SetReferralHistory {}", RetryOrCancel, ""},
        {Asking(app.GetReferralLeaderboardData, ThirdPage(weekly)), "GET /promo/referral/leaderboard",
         R"({"dwm":"week","skip":"40","limit":"5"})", "SetReferralLeaderboardData 1 {}", RetryOrCancel, ""},
    };
}

TEST_F(Requests, EachIsSentAsAgreedAndAnswered)
{
    SignIn();
    for (const Exchange& exchange : Exchanges()) {
        SCOPED_TRACE(exchange.target.toStdString());
        exchange.ask();
        EXPECT_EQ(Sent(exchange), exchange.sent);
        // An unexpected second answer would be joined to the first and fail here, instead of
        // passing unnoticed into the next exchange.
        EXPECT_EQ(TakeAnswer(), exchange.answer);
    }
}

TEST_F(Requests, OnlyThoseThatAreSafeToRepeatOfferARetry)
{
    SignIn();
    for (const Exchange& exchange : Exchanges()) {
        SCOPED_TRACE(exchange.target.toStdString());
        // Requests to the same target that were logged earlier must not count towards this
        // exchange.
        const int before = sandbox.Count(exchange.target);
        // The 502 stays in force for the retry as well. The same dialog therefore comes back, and
        // the last word is reached by giving up.
        sandbox.Intercept(exchange.target, {.status = 502});
        exchange.ask();
        // Stops the test on a mismatch, because the choices below depend on which dialog is open.
        ASSERT_EQ(Dialog(), exchange.dialog);

        if (!exchange.dialog.isEmpty()) {
            Choose("Common_019");
            // The retry must repeat the request unchanged, not a rebuilt or emptied one.
            EXPECT_EQ(Sent(exchange), exchange.sent);
        }
        // The wallet's dialog offers the help desk in place of a cancel, so its second dialog
        // stays open until CloseDialog below.
        if (exchange.dialog == RetryOrCancel)
            Choose("Common_004");
        // One request without a dialog; with a dialog two, the first and its retry.
        EXPECT_EQ(sandbox.Count(exchange.target) - before, exchange.dialog.isEmpty() ? 1 : 2);
        EXPECT_EQ(TakeAnswer(), exchange.lastWord);
        CloseDialog();
    }
}

TEST_F(Requests, AFailureNeverInterruptsAGameButIsReported)
{
    SignIn();
    // Set directly on the model, without starting a game. Outside a game a failing wallet request
    // opens a dialog, as the table above has it.
    Model().IsPlaying = true;
    RefuseOnce("/users/wallet", 500, "Ledger offline");
    Ask(Signals().GetWallet);
    EXPECT_EQ(Dialog(), "");
    // The failure still has to be reported, and just once, under the name of the command that met
    // it.
    EXPECT_EQ(OutsideCalls().filter("crash Exception(<MVK_GetWalletCommand/OnBackendResponse>").size(), 1);
}

TEST_F(Requests, AnAnswerIsDroppedOnceItsPopupHasClosed)
{
    SignIn();
    auto& panels = Get<MVK_PanelSignals>();
    panels.OpenPanel.Dispatch(std::make_shared<MVK_PopupVo>("LeaderboardPopup"));
    // The hold must be in place before the request goes out, so that the popup can close while the
    // answer is still awaited.
    sandbox.Intercept("/history/leaderboard", {.hold = true});
    Ask(Signals().GetLeaderboardData, {});

    panels.ClosePanel.Dispatch(&Find<MVK_PanelView>("LeaderboardPopup"));
    // Ends the hold and gives the late answer time to arrive. Without this the empty list of
    // answers would prove nothing.
    sandbox.Restore();
    Settle();
    // Shows that the request did go out, so the missing answer is not due to a missing request.
    EXPECT_EQ(sandbox.Sent("/history/leaderboard").size(), 1);
    EXPECT_THAT(TakeAnswers(), IsEmpty());
}

TEST_F(Requests, AnUnreadableAnswerLeavesTheProfileAsItWas)
{
    Tolerate("/GetData");
    // Set before signing in, so that the model starts out verified and a reset by the failed
    // upload would show.
    sandbox.SetProfile({{"isKycVerified", true}});
    SignIn();
    // A copy of the text, taken before the request that might change the wallet.
    const QString balance = Model().Profile.wallet.main;

    AnswerOnce("/users/wallet", "<html>");
    Ask(Signals().GetWallet);
    EXPECT_EQ(Dialog(), RetryOrHelpDesk);
    AnswerOnce("/users/upload-kyc", "<html>");
    Ask(Signals().UploadKYC, Document(500));
    EXPECT_EQ(Dialog(), RetryOrCancel);

    // Both failures are still waiting for the player's choice. An upload announces "SetProfile KYC
    // false" only after the player gives up.
    EXPECT_THAT(TakeAnswers(), IsEmpty());
    EXPECT_EQ(Model().Profile.wallet.main, balance);
    EXPECT_TRUE(Model().Profile.isKycVerified);
}

// A refusal by the server and the dialog that must explain it. The coupon list writes title and
// text into the dialog, the payout list just the text, since its title is the same for each
// refusal.
struct Refusal {
    int status;
    QString message;
    /// Without its button.
    QString dialog;
};

class Deposits : public CommandTest {
protected:
    static inline const QString Order = "/payment/deposit/create-order";
    // The star stands for the order's id, so a count or a one-time answer covers the status
    // requests of different orders.
    static inline const QString Status = "/payment/deposit/order-status/*";

    // Stored entries have the form "id,time", and the part before the first comma is the id:
    // "old,2024-03-05T10:00:00Z" gives "old". An entry without a comma, such as "timeless", is
    // returned whole.
    QStringList PendingIds()
    {
        QStringList ids;
        for (const QString& entry : Model().PersistentData.DepositOrderIds())
            ids.append(entry.section(u',', 0, 0));
        return ids;
    }
};

TEST_F(Deposits, APendingOrderIsFollowedUntilItIsPaidAndCreditedOnce)
{
    // Starting from zero, the balances at the end of the test come from this one deposit.
    sandbox.SetWallet({{"main", 0}, {"bonus", 0}});
    // The date returns in the name of an event below, without leading zeros: 2024-03-05 becomes
    // 2024_3_5.
    sandbox.SetProfile({{"createdAt", "2024-03-05T10:00:00.000Z"}});
    sandbox.SetConfig({{"payments", Json{{"pendingIdsStatusCheckFrequency", 10}}}});
    SignIn();
    // No module serves this gateway, so the order stays open until the test settles it.
    sandbox.Intercept(Order, {.patch = Json{{"gateway", "Elsewhere"}}});
    Ask(Signals().GetDepositOrder, {"200", "FLAT25", false});
    // The sandbox chooses the id, so it is read from the answer that it sent; the next line looks
    // at the request that it received.
    const QString orderId = sandbox.Sent(Order).last().body["orderId"].AsText();
    EXPECT_EQ(sandbox.Last(Order).body.Dump(), R"({"amount":"200","promoCode":"FLAT25"})");

    Ask(Signals().GetDepositStatus, orderId, false);
    // 25 leaves room for two checks at the configured 10, yet "processing" and "pending" are each
    // announced once: the repeated checks stay silent.
    Step(25);
    EXPECT_THAT(TakeAnswers(),
                ElementsAre("SetDepositStatus processing " + orderId + " 200", "SetDepositStatus pending " + orderId));
    EXPECT_THAT(PendingIds(), ElementsAre(orderId));
    EXPECT_THAT(TakeEvents(), ElementsAre("deposit_processing"));

    sandbox.Control("settleDeposit");
    Step(25);
    EXPECT_THAT(PendingIds(), IsEmpty());
    // The background check finds the payment, clears the pending entry and reports the events, but
    // announces no deposit status of its own.
    EXPECT_THAT(TakeAnswers(), IsEmpty());
    EXPECT_THAT(TakeEvents(),
                ElementsAre("purchased", "deposit_successful", "life_time_deposit_successful_2024_3_5",
                            "first_time_deposit_successful", "coupon_used", "coupon_partner_ostrel"));

    // Asking again about an order already paid must not credit it twice: 200.00 stays, and the
    // 25.00 of bonus from the coupon too.
    Ask(Signals().GetDepositStatus, orderId, false);
    EXPECT_EQ(Model().Profile.wallet.main, "200.00");
    EXPECT_EQ(Model().Profile.wallet.bonus, "25.00");
}

TEST_F(Deposits, PendingOrdersAreToldApartByTheirWholeId)
{
    SignIn();
    // "123" comes twice and must be kept once. "12" is the beginning of "123" and must still count
    // as an order of its own. "a/b?c" has characters that mean something in a URL.
    for (const char* orderId : {"123", "12", "123", "a/b?c"}) {
        const Json order{{"orderId", orderId}, {"amount", "10"}, {"status", "pending"}};
        // The sandbox must know the order before its status is asked for.
        sandbox.Control("history", {{"list", "deposits"}, {"add", Json::Array().Append(order)}});
        Ask(Signals().GetDepositStatus, orderId, true);
    }
    // The id is encoded as one segment of the path; a bare slash would split it, and a bare
    // question mark would begin a query.
    EXPECT_EQ(sandbox.Last(Status).name, "/payment/deposit/order-status/a%2Fb%3Fc");
    EXPECT_THAT(PendingIds(), ElementsAre("123", "12", "a/b?c"));

    // A failed order leaves the list. Removing "12" must not take "123" with it.
    AnswerOnce(Status, {{"status", "failed"}});
    Ask(Signals().GetDepositStatus, "12", true);
    EXPECT_THAT(PendingIds(), ElementsAre("123", "a/b?c"));
}

TEST_F(Deposits, TheCheckRestsWhileSignedOutAndGivesUpAfterADay)
{
    constexpr int Day = 24 * 60 * 60;
    sandbox.SetConfig({{"payments", Json{{"pendingIdsStatusCheckFrequency", 10}}}});
    SignIn();
    Ask(Signals().LogOut, false);
    const QDateTime now = Clock::Get().UtcNow();
    // Exactly a day old, the age at which an order is given up.
    Model().PersistentData.AddDepositOrder("old," + ToIsoTime(now.addSecs(-Day)));
    // 60 seconds short of a day, which leaves room for the step of 25 below.
    Model().PersistentData.AddDepositOrder("young," + ToIsoTime(now.addSecs(60 - Day)));
    // An entry without a time has no age to judge by, and is kept.
    Model().PersistentData.AddDepositOrder("timeless");
    // Longer than the configured 10, so a check that ran while signed out would show in the count.
    Step(25);
    EXPECT_EQ(sandbox.Count(Status), 0);

    Ask(Signals().AutoLogIn);
    WaitForPanel("HomeScreen");
    EXPECT_EQ(sandbox.Count(Status), 1);
    EXPECT_THAT(PendingIds(), ElementsAre("young", "timeless"));
}

TEST_F(Deposits, EachRefusalOfACouponIsExplained)
{
    SignIn();
    const QString code = "<b>A/1";
    // In the player's language, with the code shown as typed rather than read as markup.
    const auto naming = [&](const char* key) { return Translated(key).replace("{0}", code); };
    // The two entries titled Confirmation_070 differ in their text alone, so the server's message
    // has to be told apart and not just its status. The unknown message with 500 gets a general
    // text that does not name the code.
    const QList<Refusal> refusals{
        {404, "Coupon not found", "Confirmation_067 | " + naming("Coupon_511")},
        {400, "Coupon is only for first deposit", "Confirmation_070 | " + naming("Coupon_512")},
        {400, "Coupon is expired", "Confirmation_068 | " + naming("Coupon_513")},
        {400, "Coupon is not active", "Confirmation_069 | " + naming("Coupon_514")},
        {400, "Coupon is not for you", "Confirmation_070 | " + naming("Coupon_515")},
        {500, "Anything", "Common_005 | " + Translated("Coupon_516")},
    };
    for (const Refusal& refusal : refusals) {
        // The code travels encoded, %3C, %3E and %2F for <, > and /, so its slash does not become
        // part of the path.
        RefuseOnce("/promo/coupons/%3Cb%3EA%2F1", refusal.status, refusal.message);
        Ask(Signals().GetCouponByCode, code, 100);
        EXPECT_EQ(Dialog(), refusal.dialog + " | Common_003");
        Choose("Common_003");

        // The same refusal, met while placing an order instead of looking up the coupon, must open
        // the same dialog.
        RefuseOnce(Order, refusal.status, refusal.message);
        Ask(Signals().GetDepositOrder, {"100", code, true});
        EXPECT_EQ(Dialog(), refusal.dialog + " | Common_003");
        // Covers both requests: the lookup has announced nothing although its dialog is closed,
        // and the order waits for the player to close its own. Only then does it end as failed, in
        // the check below.
        EXPECT_THAT(TakeAnswers(), IsEmpty());
        Choose("Common_003");
        EXPECT_THAT(TakeAnswers(), ElementsAre("SetDepositStatus failed 100"));
    }

    // One rupee below the coupon's minimum of 200, with no refusal set up here. The table of
    // requests asks with exactly 200 and gets the coupon.
    Ask(Signals().GetCouponByCode, "FLAT25", 199);
    const QString tooSmall = Translated("Coupon_517").replace("{0}", "FLAT25").replace("{1}", "₹ 200.00");
    EXPECT_EQ(Dialog(), "Confirmation_070 | " + tooSmall + " | Common_003");
    EXPECT_THAT(TakeAnswers(), IsEmpty());
}

TEST_F(Deposits, AnOrderThatCannotBePlacedEndsAsFailed)
{
    SignIn();
    // A readable answer without an order in it. It is given once, so the retry below reaches the
    // sandbox's own answer.
    AnswerOnce(Order, Json::Object());
    Ask(Signals().GetDepositOrder, {"100", "", true});
    EXPECT_EQ(Dialog(), RetryOrCancel);

    // Changed while the dialog is open, so that the retried order is the one that meets the
    // gateway "None". This failure offers no further retry.
    sandbox.Control("payments", {{"gateway", "None"}});
    Choose("Common_019");
    EXPECT_EQ(Dialog(), "Confirmation_121 | Confirmation_052 | Common_003");
    Choose("Common_003");
    EXPECT_THAT(TakeAnswers(), ElementsAre("SetDepositStatus failed 100"));
}

class Payouts : public CommandTest {
protected:
    static inline const QString Order = "/payment/payout/create-order";
    static inline const QString Conversion = "/payment/payout/convert-to-main";

    void Convert(const QString& amount)
    {
        Ask(Signals().GetConvertToMainOrder, With(&MVK_ConvertToMainRequestVo::amount, amount));
    }
    // The status announced when the answer brings no usable one: it has no order id, and the
    // amount is the one asked for. The amount is fixed at 100, so a test that compares with it has
    // to ask for "100".
    static QString OwnStatus(const QString& status)
    {
        return Json{{"status", status}, {"orderId", "Not Available"}, {"amount", "100"}}.Dump();
    }
};

TEST_F(Payouts, MoveTheBalancesAndReportTheirOutcome)
{
    sandbox.SetWallet({{"main", 0}, {"win", 500}});
    sandbox.SetConfig({{"commissions", Json{{"conversionCommission", "2"}}}});
    SignIn();
    for (const char* status : {"failed", "refund", "manualReview", "success"}) {
        // Set before each request, because the sandbox settles a payout with the status in force
        // when it is placed.
        sandbox.Control("payments", {{"payoutStatus", status}});
        Ask(Signals().GetWithdrawOrder, UpiPayout("100"));
        EXPECT_EQ(lastBody["status"].AsText(), status);
    }
    Convert("100");

    // The status becomes part of the event's name in lower case, manualReview as manualreview, and
    // a payout under review counts as unsuccessful here.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("withdraw_unsuccessful_failed", "withdraw_unsuccessful_refund",
                            "withdraw_unsuccessful_manualreview", "withdraw_successful", "convert_to_main_successful"));
    // 500 less 300: the conversion takes 100, and two of the four payouts of 100 stay deducted.
    EXPECT_EQ(Model().Profile.wallet.win, "200.00");
    // The commission of 2 percent is added to the converted amount, not taken from it: 100 + 2 =
    // 102.
    EXPECT_EQ(Model().Profile.wallet.main, "102.00");
}

TEST_F(Payouts, EachRefusalIsExplainedAndEndsAsFailed)
{
    SignIn();
    // These sentences are put together from two translated halves with the value between them.
    const auto around = [&](const char* before, const char* value, const char* after) {
        return Format("{0} {1} {2}", Translated(before), value, Translated(after));
    };
    // Passed on word for word, with its markup characters shown as they are, since the name in it
    // cannot be translated.
    const QString stranger = "Name at bank account <b>R. Rao does not match with KYC name";
    // The values are taken out of the server's message: the first number, 3 and not 24, from the
    // daily limit, and 75 written as an amount, "₹ 75.00".
    const QList<Refusal> refusals{
        {400, "Insufficient balance in your win Wallet.", Translated("Confirmation_071")},
        {400, "You've reached the maximum daily withdrawal limit of 3 in 24 hours",
         around("Confirmation_072", "3", "Confirmation_073")},
        {400, "You can withdraw up to 75", around("Confirmation_101", "₹ 75.00", "Confirmation_102")},
        {400, "You've reached the maximum withdrawal limit for this version", Translated("Confirmation_099")},
        {400, "Details is not valid", Translated("Confirmation_100")},
        {400, stranger, stranger},
        {500, "Unsupported Gateway", Translated("Confirmation_052")},
    };
    for (const Refusal& refusal : refusals) {
        RefuseOnce(Order, refusal.status, refusal.message);
        Ask(Signals().GetWithdrawOrder, UpiPayout("100"));
        EXPECT_EQ(Dialog(), "Confirmation_010 | " + refusal.dialog + " | Common_003");
        // Unlike a refused deposit, a refused payout is announced as soon as the dialog opens,
        // together with a refresh of the profile.
        EXPECT_THAT(TakeAnswers(), ElementsAre("SetWithdrawStatus {}", "SetProfile true"));
        EXPECT_EQ(lastBody.Dump(), OwnStatus("failed"));
        CloseDialog();
    }

    // One short of the 100 asked for; the conversion has a title and text of its own for this.
    sandbox.SetWallet({{"win", 99}});
    Convert("100");
    EXPECT_EQ(Dialog(), "Confirmation_105 | " + Translated("Confirmation_106") + " | Common_003");
    EXPECT_EQ(lastBody.Dump(), OwnStatus("failed"));
}

TEST_F(Payouts, AnAcceptedOrderWithAnUnreadableAnswerIsPendingNotFailed)
{
    Tolerate("/GetData");
    sandbox.SetWallet({{"win", 500}});
    SignIn();
    // The sandbox still carries out the order, and only its answer is replaced. "OK" cannot be
    // read as a status, and neither can the empty object given to the conversion below.
    AnswerOnce(Order, "OK");
    Ask(Signals().GetWithdrawOrder, UpiPayout("100"));
    // Emptied while it is read: the conversion expects the very same text, and a left-over body
    // would let its check pass.
    EXPECT_EQ(std::exchange(lastBody, Json()).Dump(), OwnStatus("pending"));
    AnswerOnce(Conversion, Json::Object());
    Convert("100");
    EXPECT_EQ(lastBody.Dump(), OwnStatus("pending"));

    EXPECT_EQ(Dialog(), "");
    // 500 less two amounts of 100. The money has moved, so calling either order failed would
    // invite the player to send it again.
    EXPECT_EQ(Model().Profile.wallet.win, "300.00");
}

using Identity = CommandTest;

TEST_F(Identity, AKnownReasonForARefusalIsPassedOnForOneDispatch)
{
    SignIn();
    QStringList reasons;
    // The reason is read inside the dispatch, because it is gone from the profile once the
    // dispatch is over, as the check after the first attempt shows.
    listener.Listen(Signals().SetProfile, [&](const QString& source, bool) {
        if (source == "KYC")
            reasons.append(Model().Profile.kycMessage);
    });
    Ask(Signals().VerifyAadhaarNumber, With(&MVK_AadhaarRequestVo::aadhaarId, "987654321098"));
    // The first step's answer carries the client id that the password must be sent with. The three
    // attempts below share it and change only the password.
    auto password = With(&MVK_AadhaarOtpRequestVo::clientId, lastBody["clientId"].AsText());

    password.otp = "000000";
    Ask(Signals().VerifyAadhaarOtp, password);
    EXPECT_EQ(Model().Profile.kycMessage, "");
    // A reason that the application does not know is not passed on: listeners get an empty text
    // instead of "registry error 17".
    AnswerOnce("/users/aadhaar-otp-verify", {{"status", false}, {"message", "registry error 17"}});
    Ask(Signals().VerifyAadhaarOtp, password);
    EXPECT_FALSE(Model().Profile.isKycVerified);

    password.otp = "123456";
    Ask(Signals().VerifyAadhaarOtp, password);
    // One entry for each attempt: the known reason, the unknown one left empty, and the success,
    // which must not repeat an earlier reason.
    EXPECT_THAT(reasons, ElementsAre("Invalid OTP", "", ""));
    EXPECT_TRUE(Model().Profile.isKycVerified);
    EXPECT_THAT(TakeEvents(), ElementsAre("kyc_completed"));
}

} // namespace
} // namespace ostrel::test
