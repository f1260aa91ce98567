/*
 * Takes winnings out of the wallet, to a bank, over UPI or into the main balance, and passes the
 * identity check that large payouts ask for. The fixture's balances are the base of the expected
 * amounts, and the sandbox's request counts show that refused input sends nothing and that a
 * double press sends one request. The identity tests share a frame: HitIdentityLimit leaves the
 * payout form open beneath the check, and ExpectPayoutGoesThrough finishes that same payout.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "e2e/account/WalletFixture.h"
#include "support/FakeDevice.h"
#include "ui/pictures/Picture.h"

#include <QFile>

namespace ostrel::test {
namespace {

using testing::HasSubstr;

const QString Payout = "POST /payment/payout/create-order";
const QString Conversion = "POST /payment/payout/convert-to-main";
const QString Account = "501002345678";

class Withdrawal : public WalletFixture {
protected:
    // Needs the wallet open. The button is named with its panel because the transfer forms have a
    // withdrawButton too.
    void OpenForm(bool isUpi)
    {
        Open("WalletPopup/withdrawButton", "WithdrawPopup");
        Open(isUpi ? "upiButton" : "bankTransferButton", isUpi ? "UPITransferPopup" : "BankTransferPopup");
    }
    void AskForUpiPayout(const QString& amount, const QString& address = "asha@upi")
    {
        Type("enterAmountInputField", amount);
        Type("upiInputField", address);
        Press("UPITransferPopup/withdrawButton");
    }
    /// Leaves the choice of documents open above a payout that is too large for an unverified player.
    void HitIdentityLimit()
    {
        OpenWallet();
        OpenForm(true);
        // Below the 2,000 won, so it is the identity limit and not the balance that stops it.
        AskForUpiPayout("1000.5");
        Open("Confirmation_044", "KYCPopup");
        WaitUntilGone("ConfirmationPopup");
        EXPECT_EQ(sandbox.Count(Payout), 0);
    }
    void ExpectPayoutGoesThrough()
    {
        // The form beneath still holds amount and address, so pressing its button again repeats
        // the payout without any typing.
        WaitFor("KYCStatus_002");
        Dismiss("KYCStatusPopup");
        Press("UPITransferPopup/withdrawButton");
        WaitFor("WithdrawStatus_002");
    }
};

TEST_F(Withdrawal, ToABankMovesTheBalanceAndRemembersTheAccount)
{
    OpenWallet();
    Open("withdrawButton", "WithdrawPopup");
    Screenshot("WithdrawPopup");
    Open("bankTransferButton", "BankTransferPopup");
    // Leading zeros are dropped and the bank code is put in capitals before sending: "0500"
    // arrives as "500", "abcd0123456" as "ABCD0123456".
    Type("enterAmountInputField", "0500");
    Type("accountNumberInputField", Account);
    Type("ifscCodeInputField", "abcd0123456");
    Press("saveInfoButton");
    DoublePress("BankTransferPopup/withdrawButton");
    WaitFor("WithdrawStatus_002");
    Step(1.5);
    Screenshot("WithdrawStatusPopup");
    EXPECT_EQ(sandbox.Count(Payout), 1);
    EXPECT_EQ(sandbox.Last(Payout).body,
              (Json{{"amount", "500"},
                    {"payoutType", "IMPS"},
                    {"accountInfo", Json{{"accountNumber", Account}, {"ifscCode", "ABCD0123456"}}}}));
    Dismiss("WithdrawStatusPopup");
    EXPECT_EQ(Text("winBalance"), "₹ 1,500.00");

    OpenLink("osg://Wallet/TransactionHistory/Withdrawals");
    WaitForPanel("TransactionHistoryPopup");
    // The panel may show before its list has loaded, so the entry is waited for.
    WaitUntil([&] { return Text("TransactionHistoryPopup").contains("500"); });

    Restart();
    // The account must come back in the form after the restart, yet the preferences must not
    // contain it as plain text.
    QFile preferences(DataPath("preferences.json"));
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    EXPECT_FALSE(preferences.readAll().contains(Account.toUtf8()));
    WaitForPanel("HomeScreen");
    OpenLink("osg://Wallet/Withdraw/IMPS");
    WaitForPanel("BankTransferPopup");
    Screenshot("BankTransferPopup");
    const auto shownAccount = [&] { return Find("accountNumberInputField").property("text").toString(); };
    EXPECT_EQ(shownAccount(), Account);
    // The button switches the remembered account off and on: the first press empties the field,
    // the second fills it again.
    Press("selectButton");
    EXPECT_EQ(shownAccount(), "");
    Press("selectButton");
    EXPECT_EQ(shownAccount(), Account);
}

TEST_F(Withdrawal, EachLimitAndRefusalGivesItsText)
{
    OpenWallet();
    OpenForm(true);
    // One amount for each rule: 49.99 is just under the smallest payout, as 50 passes below; 10000
    // is over the largest; 2000.01 is over the winnings by 0.01. Since 10000 exceeds the winnings
    // too, its text also shows that the upper limit is reported before the balance.
    for (const auto& [amount, key] :
         {std::pair{"49.99", "UPI_001"}, {"10000", "UPI_002"}, {"2000.01", "BankTransfer_010"}}) {
        AskForUpiPayout(amount);
        EXPECT_TRUE(Text("infoText").startsWith(Translated(key))) << amount;
    }
    Screenshot("UPITransferPopup");
    EXPECT_EQ(sandbox.Count(Payout), 0);

    // The amount is allowed here, so the refusal is due to the address, and the winnings stay at
    // 2,000.
    AskForUpiPayout("50", "invalid@upi");
    WaitForPanel("ConfirmationPopup");
    Dismiss("ConfirmationPopup", "yesButton");
    EXPECT_TRUE(Shows("WithdrawStatus_003"));
    Screenshot("WithdrawStatusPopup-failed");
    Dismiss("WithdrawStatusPopup");
    EXPECT_EQ(Text("winBalance"), "₹ 2,000.00");

    // A payout under review has already left the balance: 2,000 - 50 = 1,950.
    sandbox.Control("payments", {{"payoutStatus", "manualReview"}});
    OpenForm(true);
    AskForUpiPayout("50");
    WaitFor("WithdrawStatus_005");
    Dismiss("WithdrawStatusPopup");
    EXPECT_EQ(Text("winBalance"), "₹ 1,950.00");

    // The wallet changes on the sandbox alone, so the screen has to be pulled down to load it. The
    // new amount must show before going on, or the bank button would still act on the old one.
    sandbox.SetWallet({{"win", 99.99}});
    Drag("mainBalance", QPointF(0, 600));
    WaitFor("₹ 99.99");
    Open("withdrawButton", "WithdrawPopup");
    Open("bankTransferButton", "ConfirmationPopup");
    EXPECT_TRUE(Shows("Confirmation_079"));
}

TEST_F(Withdrawal, AStatusPopupWhoseAnswerIsLostCanBeClosed)
{
    OpenWallet();
    OpenForm(true);
    // The payout reaches the sandbox but gets no answer, which leaves the status popup waiting.
    sandbox.Intercept(Payout, {.hold = true});
    AskForUpiPayout("50");
    Get<MVK_AppSignals>().ReleaseAllCommands.Dispatch();
    // The close button is still hidden after 40 seconds and can be pressed by 46. Closing must not
    // send the payout again.
    Step(40);
    EXPECT_FALSE(IsShown("WithdrawStatusPopup/closeButton"));
    Step(6);
    Dismiss("WithdrawStatusPopup", "closeButton");
    EXPECT_EQ(sandbox.Count(Payout), 1);
}

TEST_F(Withdrawal, AnIdentityCheckThatFailsDuringPlaySaysSoAndCanBeRepeated)
{
    HitIdentityLimit();
    // Set on the model directly, so the check runs as if during a game without one being started.
    Get<MVK_IAppModel>().IsPlaying = true;
    Open("aadhaarCardButton", "AadhaarPopup");
    Type("aadhaarNumberInputField", "234567890123");
    Press("sendOtpButton");
    Type("otpInputField", Sandbox::OneTimePassword);
    sandbox.Intercept("/users/aadhaar-otp-verify", {.status = 502, .times = 1});
    Press("verifyButton");
    WaitFor("KYCStatus_003");
    Dismiss("KYCStatusPopup");
    // The password is still in its field, so the second try needs neither a new code nor typing.
    Press("verifyButton");
    ExpectPayoutGoesThrough();
}

TEST_F(Withdrawal, WinningsConvertInPartOrAtOnce)
{
    SetPayments({{"isFullConversionEnabled", false}});
    OpenWallet();
    Open("convertButton", "ConvertToMainPopup");
    // Above the cap, the line says what the cap becomes while one types.
    Type("enterAmountInputField", "99999");
    const QString cap = Text("convertableAmountText");
    EXPECT_THAT(Text("ConvertToMainPopup/infoText").toStdString(), HasSubstr(cap.toStdString()));
    Screenshot("ConvertToMainPopup-cap");
    Type("enterAmountInputField", "200");
    Screenshot("ConvertToMainPopup");
    // 200 converted gives 204, so the main balance goes from 100 to 304 and 1,800 of the winnings
    // remain.
    EXPECT_TRUE(Text("ConvertToMainPopup/infoText").endsWith("₹ 204.00"));
    DoublePress("ConvertToMainPopup/convertButton");
    WaitFor("ConvertToMainStatus_002");
    Step(1.5);
    Screenshot("ConvertToMainStatusPopup");
    Dismiss("ConvertToMainStatusPopup");
    EXPECT_EQ(sandbox.Count(Conversion), 1);
    EXPECT_EQ(Text("mainBalance"), "₹ 304.00");

    // The application is started anew with the changed setting. This time the link leads to a
    // confirmation that converts all that is left at once.
    SetPayments({{"isFullConversionEnabled", true}});
    Restart();
    WaitForPanel("HomeScreen");
    OpenLink("osg://Wallet/ConvertToMain");
    WaitForPanel("ConfirmationPopup");
    Screenshot("ConfirmationPopup-conversion");
    DoublePress("yesButton");
    WaitFor("ConvertToMainStatus_002");
    // The sandbox counts on across the restart: one conversion from the first part and one from
    // here, despite the double press.
    EXPECT_EQ(sandbox.Count(Conversion), 2);
    EXPECT_EQ(Text("winBalance"), "₹ 0.00");
}

TEST_F(Withdrawal, TheTaxStatementOpensFromTheWallet)
{
    OpenWallet();
    Open("tdsDetailsButton", "ScrollablePopup");
    Screenshot("ScrollablePopup-tax");
    EXPECT_THAT(Text("ScrollablePopup").toStdString(), HasSubstr("₹ 0.00"));
    Dismiss("ScrollablePopup", "yesButton");
    EXPECT_TRUE(IsEnabled("tdsDetailsButton"));
}

TEST_F(Withdrawal, AboveTheIdentityLimitGoesThroughAfterAadhaar)
{
    HitIdentityLimit();
    Screenshot("KYCPopup");
    Open("aadhaarCardButton", "AadhaarPopup");
    const auto send = [&](const QString& number) {
        Type("aadhaarNumberInputField", number);
        Press("sendOtpButton");
    };
    const auto verify = [&](const QString& password) {
        Type("otpInputField", password);
        Open("verifyButton", "KYCStatusPopup");
    };
    send("222222222222");
    WaitFor("Aadhaar_008");
    Screenshot("AadhaarPopup");

    send("234567890123");
    // Resending is possible after a minute's wait. A resend that fails must leave the button
    // enabled, without a second wait.
    Step(61);
    sandbox.Intercept("/users/aadhaar-kyc", {.status = 500, .times = 1});
    Press("resendButton");
    WaitFor("Aadhaar_010");
    EXPECT_TRUE(IsEnabled("resendButton"));
    verify("654321");
    EXPECT_EQ(Text("detailsText"), "*Invalid OTP");
    Screenshot("KYCStatusPopup-failed");
    Dismiss("KYCStatusPopup");

    send("234567890123");
    WaitFor("otpInputField");
    Screenshot("AadhaarPopup-password");
    // Holding the answer keeps the popup at its processing text, so that the profile refresh
    // arrives in between. Restore lets the check finish.
    sandbox.Intercept("/users/aadhaar-otp-verify", {.hold = true});
    verify(Sandbox::OneTimePassword);
    // A refresh of the profile from elsewhere is no verdict.
    Get<MVK_AppSignals>().GetProfile.Dispatch("");
    Step(1);
    EXPECT_TRUE(Shows("KYCStatus_001"));
    Screenshot("KYCStatusPopup-processing");
    sandbox.Restore();
    Step(1.5);
    Screenshot("KYCStatusPopup");
    ExpectPayoutGoesThrough();
}

TEST_F(Withdrawal, AboveTheIdentityLimitGoesThroughAfterAnUpload)
{
    HitIdentityLimit();
    Open("voterIdButton", "KYCUploadPopup");
    Screenshot("KYCUploadPopup");
    Machine().PickedFile = DataPath("letter.png");
    // A text file under a picture's name: the content decides, not the ending. It is refused and
    // there is nothing to upload.
    ASSERT_TRUE(QFile::copy(DataPath("preferences.json"), Machine().PickedFile));
    Open("selectImageButton", "ConfirmationPopup");
    EXPECT_TRUE(Shows("KYCUpload_005"));
    Dismiss("ConfirmationPopup", "yesButton");
    EXPECT_FALSE(IsEnabled("uploadButton"));

    const auto shownSize = [&] { return Find<Picture>("documentImage").Image().size(); };
    Machine().CameraPicture = QImage(2000, 1000, QImage::Format_RGB32);
    Machine().CameraPicture.fill(Qt::darkCyan);
    Press("capturedImageButton");
    WaitFor("removeImageButton");
    // Pictures are scaled to a width of 512 with their proportions kept: 2000 x 1000 becomes 512 x
    // 256, and 1024 x 640 below becomes 512 x 320.
    EXPECT_EQ(shownSize(), QSize(512, 256));
    Screenshot("KYCUploadPopup-picture");
    // With the first picture still there, the next wait for this button would end before the
    // second one has loaded.
    Press("removeImageButton");

    Machine().PickedFile = DataPath("card.JPEG");
    ASSERT_TRUE(Machine().CameraPicture.copy(0, 0, 1024, 640).save(Machine().PickedFile, "JPG"));
    Press("selectImageButton");
    WaitFor("removeImageButton");
    EXPECT_EQ(shownSize(), QSize(512, 320));
    DoublePress("uploadButton");
    ExpectPayoutGoesThrough();
    EXPECT_EQ(sandbox.Count("/users/upload-kyc"), 1);
    const Json form = sandbox.Last("/users/upload-kyc").body;
    EXPECT_EQ(form["cardType"], Json("VOTERID"));
    // The name sent is a fixed one, not that of the picked "card.JPEG".
    EXPECT_EQ(form["frontImage"]["filename"], Json("imageFront.jpg"));
}

} // namespace
} // namespace ostrel::test
