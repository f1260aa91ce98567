/*
 * Checks the account's long lists by scrolling them to their end and comparing the rows with the
 * skip and limit of the requests that the sandbox received. `SetUp` fills the histories before the
 * application starts; `Follow` or `OpenTransactions` then starts it, opens a panel and sets
 * `list`, on which `ScrollToEnd` works. Further tests cover details, invoices and the sharing of
 * the referral code, partly by looking at the fake device's links and clipboard.
 */
#include "driver/EndToEnd.h"
#include "support/FakeDevice.h"
#include "ui/lists/RecyclingList.h"

#include <QFile>

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each entry is skip+limit. The histories hold 45 rows, so the third request asks only for the 5
// that are left.
const QStringList ThreePages{"0+20", "20+20", "40+5"};
const QString Deposits = "/payment/deposit/history";
const QString Payouts = "/payment/payout/history";

class Histories : public EndToEnd {
protected:
    // The tests can run in either language, so expected texts that are not keys have to follow
    // this.
    static bool InHindi() { return qEnvironmentVariable("OSTREL_TEST_LANGUAGE") == u"hi"; }
    void SetUp() override { sandbox.Control("sampleHistories"); }

    void Follow(const QString& path, const QString& panel)
    {
        StartSignedIn();
        OpenLink("osg://" + path);
        WaitForPanel(panel);
        Step(0.5);
        list = panel + "/listScroller";
    }
    // Goes through the profile, so the `list` that `Follow` set is replaced by that of the popup
    // opened last.
    void OpenTransactions()
    {
        Follow("Account", "ProfilePopup");
        Press("transactionHistoryButton");
        WaitForPanel("TransactionHistoryPopup");
        list = "TransactionHistoryPopup/listScroller";
    }
    /// Returns the number of rows.
    int ScrollToEnd()
    {
        // One scroll cannot reach the end, because further rows exist only once their page has
        // been answered. 45 rows need two more pages after the first; four turns leave room for
        // that.
        for (int turn = 0; turn < 4; ++turn) {
            Scroll(list, 40);
            Step(0.5);
        }
        // The list keeps cells only for the rows around the view, so their number says nothing.
        // The last cell's index does: 44 means 45 rows.
        const auto rows = Find<RecyclingList>(list).ActiveCells();
        return rows.isEmpty() ? 0 : rows.last()->DataIndex() + 1;
    }
    /// The skip and limit of each request; of a leaderboard, those for one period.
    QStringList Pages(const QString& path, const QString& period = {})
    {
        QStringList pages;
        for (const Message& request : sandbox.Received(path)) {
            // For lists without periods, the default empty `period` matches requests that carry no
            // "dwm".
            if (request.query["dwm"].AsText() == period)
                pages.append(request.query["skip"].AsText() + "+" + request.query["limit"].AsText());
        }
        return pages;
    }
    // Waits for the popup to go, so that the next press reaches the list beneath. An index such as
    // "[0]" in the amount picks one of several equal rows.
    void AskForInvoice(const QString& amount)
    {
        Press(amount + "/viewButton");
        Press("Common_026");
        WaitUntilGone("ConfirmationPopup");
    }

    QString list;
};

TEST_F(Histories, GamesPageToTheirEnd)
{
    Follow("Account/GameHistory", "GameHistoryPopup");
    Screenshot("GameHistoryPopup");
    EXPECT_EQ(sandbox.Count("/history/*"), 8);
    EXPECT_EQ(ScrollToEnd(), 45);
    EXPECT_EQ(Pages("/history/ludo"), ThreePages);

    Press("gamesListDropdown");
    Press("option1");
    Step(0.5);
    EXPECT_TRUE(IsShown("GameHistory_513"));
    Screenshot("GameHistoryPopup-empty");
}

TEST_F(Histories, APageOfAnotherTabNeitherRepeatsNorSkipsOne)
{
    // Held before the popup opens, so the deposits are still outstanding while the payouts are
    // being scrolled.
    sandbox.Intercept(Deposits, {.hold = true});
    OpenTransactions();
    Screenshot("TransactionHistoryPopup");
    // Set only now that the first payouts page is in; the second is the one held, which keeps the
    // list at 20 rows.
    sandbox.Intercept(Payouts, {.hold = true});
    EXPECT_EQ(ScrollToEnd(), 20);
    // The late deposits must neither add rows to the payouts nor let the waiting page be asked for
    // again.
    sandbox.Restore(Deposits);
    EXPECT_EQ(ScrollToEnd(), 20);
    sandbox.Restore();
    EXPECT_EQ(ScrollToEnd(), 45);
    // Scrolling on while the page was held has sent no second "20+20".
    EXPECT_EQ(Pages(Payouts), ThreePages);
}

TEST_F(Histories, AnUnreadablePageIsAskedForAgain)
{
    Tolerate("/GetData");
    OpenTransactions();
    // Spoils just one answer, the second page's, so the retry gets the real one.
    sandbox.Intercept(Payouts, {.body = Json("<html>"), .times = 1});
    Scroll(list, 40);
    WaitForPanel("ConfirmationPopup");
    Press("Common_019");
    WaitUntilGone("ConfirmationPopup");
    EXPECT_EQ(ScrollToEnd(), 45);
    // The spoiled page is asked for again at the same skip, so no rows are left out.
    EXPECT_THAT(Pages(Payouts), ElementsAre("0+20", "20+20", "20+20", "40+5"));
}

TEST_F(Histories, DetailsNameTheTaxOfAWithdrawal)
{
    // The order id holds a tag, which the message must show as plain text instead of formatting by
    // it.
    sandbox.Control("history", Json::Parse(R"({"list": "withdrawals", "add": [{"orderId": "<b>7", "amount": "900",
        "status": "success", "payoutType": "UPI", "settledAmount": "870", "tdsReward": "0", "accountVerificationCharges": "2",
        "taxDeduction": {"isTdsDeducted": true, "tdsAmount": "30", "financialYear": "2024-25"}}]})"));
    OpenTransactions();
    Press("- ₹ 900.00/viewButton");
    WaitForPanel("ConfirmationPopup");
    Screenshot("TransactionHistoryPopup-details");
    // Line breaks and repeated spaces become single spaces, so the layout does not matter. Only
    // the start and the end are compared, as the date in between varies.
    const QString message = Text("messageText").simplified();
    // The labels are in the player's language.
    QString head = "Order Id : <b>7 Date & Time : ";
    QString tail = "Status : Success Amount : - ₹ 900.00 Settled Amount : ₹ 870.00 Mode : UPI Verification Charges : "
                   "₹ 2.00 TDS : ₹ 30.00 TDS FY : 2024-25";
    if (InHindi()) {
        // The order counts: "Settled Amount" has to be replaced before "Amount", which would
        // otherwise change its second word and leave the longer label unmatched.
        for (const auto& [english, hindi] : {std::pair{"Order Id", "ऑर्डर आईडी"},
                                             {"Date & Time", "तारीख़ और समय"},
                                             {"Status", "स्थिति"},
                                             {"Success", "सफल"},
                                             {"Settled Amount", "सेटल हुई रकम"},
                                             {"Amount", "रकम"},
                                             {"Mode", "माध्यम"},
                                             {"Verification Charges", "सत्यापन शुल्क"},
                                             {"TDS FY", "TDS वित्त वर्ष"}}) {
            head.replace(english, hindi);
            tail.replace(english, hindi);
        }
    }
    EXPECT_TRUE(message.startsWith(head)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(tail)) << message.toStdString();
    EXPECT_TRUE(IsShown("BankTransfer_007"));
    // This is the button that `AskForInvoice` presses; a withdrawal's details do not offer it.
    EXPECT_FALSE(IsShown("Common_026"));
}

TEST_F(Histories, AnInvoiceOpensForTheOrderThatAsked)
{
    const QString invoice = "/payment/generate-invoice";
    const QString first = sandbox.Url("/pages/invoices/DEP100000");
    const QString second = sandbox.Url("/pages/invoices/DEP100001");
    OpenTransactions();
    Press("TransactionHistory_503");
    // Delays only the first request, so the invoice that is asked for second is answered first.
    sandbox.Intercept(invoice, {.delay = 10, .times = 1});
    AskForInvoice("+ ₹ 100.00[0]");
    AskForInvoice("+ ₹ 250.00[0]");
    EXPECT_THAT(Machine().OpenedLinks, ElementsAre(second));
    Step(10);
    // The first order's link is known by now and opens at once: three askings, but two requests.
    AskForInvoice("+ ₹ 100.00[0]");
    EXPECT_THAT(Machine().OpenedLinks, ElementsAre(second, first, first));
    EXPECT_EQ(sandbox.Count(invoice), 2);
}

TEST_F(Histories, TheLeaderboardPagesAndShowsOnlyThePeriodsOwnRow)
{
    const QString board = "/history/leaderboard";
    // The answer names two rivals and no row of the player's own; its total of 2 leaves nothing
    // more to page.
    const auto twoRivals = Json::Parse(R"({"history": [{"rank": 1, "username": "Meera", "winAmount": "1500"},
        {"rank": 2, "username": "Dev", "winAmount": "20"}], "meta": {"totalCount": 2, "skip": 0, "limit": 20}})");
    Follow("Leaderboard/Weekly", "LeaderboardPopup");
    Screenshot("LeaderboardPopup");
    EXPECT_EQ(Text("myPlayerCell/rankDataText"), InHindi() ? "रैंक - 45" : "Rank - 45");
    EXPECT_EQ(ScrollToEnd(), 45);
    EXPECT_EQ(Pages(board, "week"), ThreePages);

    sandbox.Intercept(board, {.body = twoRivals, .times = 1});
    Press("LeaderboardPopup/leaderboardButton");
    Step(0.5);
    Press("Leaderboard_504");
    EXPECT_TRUE(IsShown("myPlayerCell"));
    Press("Leaderboard_502");
    // With only the rivals on show, the player's row from another period must not linger. Two
    // entries also leave the third badge, index 2, hidden.
    EXPECT_FALSE(IsShown("myPlayerCell"));
    EXPECT_EQ(Text("podiumTexts[0]"), "Meera\n₹ 1,500.00");
    EXPECT_FALSE(IsShown("badgesTransform[2]"));
}

TEST_F(Histories, TheReferralLeaderboardPagesToItsEnd)
{
    Follow("ReferAndEarn/ReferralLeaderboard/Monthly", "ReferralLeaderboardPopup");
    Screenshot("ReferralLeaderboardPopup");
    EXPECT_TRUE(IsShown("OSG_ReferralLeaderboardCellView[0]"));
    EXPECT_EQ(ScrollToEnd(), 45);
    EXPECT_EQ(Pages("/promo/referral/leaderboard", "month"), ThreePages);
}

TEST_F(Histories, ReferralsAreSortedIntoTabsAndASuspiciousOneIsExplained)
{
    // Set before `Follow` starts the application, so that the profile it loads has these totals.
    sandbox.SetProfile({{"referral", Json{{"count", 30}, {"earning", 675}}}});
    Follow("ReferAndEarn/ReferralHistory", "ReferralHistoryPopup");
    Screenshot("ReferralHistoryPopup");
    EXPECT_EQ(Text("totalAmontEarnedText"), "₹ 675.00");
    Press("infoIcon[0]");
    WaitFor("ReferAndEarn_012");
    Press("Common_003");
    WaitUntilGone("ConfirmationPopup");

    EXPECT_EQ(ScrollToEnd(), 30);
    Press("TransactionHistory_503");
    // The tabs share the same 45 referrals, 30 in one and 15 in the other, so changing tabs asks
    // for no page again.
    EXPECT_EQ(ScrollToEnd(), 15);
    EXPECT_EQ(Pages("/promo/referral/history"), ThreePages);
}

TEST_F(Histories, TheReferralCodeIsCopiedAndShared)
{
    // Taken from the server's profile, so no particular code is assumed.
    const QString code = sandbox.Profile()["referral"]["code"].AsText();
    Follow("ReferAndEarn", "ReferAndEarnPopup");
    Screenshot("ReferAndEarnPopup");
    Press("referralCodeButton");
    EXPECT_EQ(Machine().Clipboard, code);

    Press("inviteButton");
    Step(0.6);
    // The invitation replaces the bare code on the clipboard, so only the part around the code is
    // compared.
    EXPECT_THAT(Machine().Clipboard.toStdString(), HasSubstr("my referral code *" + code.toStdString() + "*."));
    EXPECT_TRUE(QFile::exists(Machine().PicturesFolder() + "/ReferAndEarn.png"));
}

} // namespace
} // namespace ostrel::test
