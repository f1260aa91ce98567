/*
 * Walks a player through sign-in, a deposit, two payouts, an identity check and a short game, then
 * searches the log and the data folder for the secrets used on the way. The fixture's steps drive
 * the screens and depend on each other's order, as each starts from the panel that the one before
 * it left open. Each secret is turned into the forms in which it could be written down, and each
 * form is looked for in every log line and file. The test passes when the list of finds is empty.
 */
#include "driver/EndToEnd.h"

#include <QDirIterator>
#include <QFile>
#include <QUrl>

namespace ostrel::test {
namespace {

// Typed during the check and searched for afterwards. The test spells the same digits once more in
// groups of four, so both must change together.
const QString Aadhaar = "234567890123";
const QString Account = "501002345678";

/// The characters of a Base64 text that stand for `secret` alone, wherever it began inside what was encoded.
QList<QByteArray> Base64Forms(const QByteArray& secret)
{
    QList<QByteArray> forms;
    // Base64 turns three bytes into four characters, so a secret can begin at three different
    // offsets, and each gives different characters.
    for (int shift = 0; shift < 3; ++shift) {
        const QByteArray encoded = (QByteArray(shift, '\0') + secret).toBase64(QByteArray::OmitTrailingEquals);
        // Rounds up to the first character made of the secret's bits alone, while the end below
        // rounds down. For 12 bytes at shift 1 the secret covers bits 8 to 104, so characters 2 to
        // 16 are kept and those mixed with neighbouring bytes are dropped.
        const int first = (8 * shift + 5) / 6;
        const int end = 8 * (shift + int(secret.size())) / 6;
        const QByteArray own = encoded.mid(first, end - first);
        // The second copy uses the URL-safe alphabet, which differs only in these two characters.
        forms << own << QByteArray(own).replace('+', '-').replace('/', '_');
    }
    return forms;
}

/// Each way in which a secret could be written down, with its name for the report.
QList<std::pair<QString, QByteArray>> Forms(const QString& secret)
{
    const QByteArray plain = secret.toUtf8();
    // The UTF-16 form is the string's own memory, two bytes to each unit in the machine's byte
    // order.
    QList<std::pair<QString, QByteArray>> forms{
        {"plain", plain},
        {"percent-encoded", QUrl::toPercentEncoding(secret)},
        {"UTF-16", QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)},
    };
    for (const QByteArray& form : Base64Forms(plain))
        forms.append({"Base64", form});
    // Digits read the same in several forms.
    for (qsizetype i = forms.size() - 1; i > 0; --i) {
        if (std::ranges::any_of(forms.first(i), [&](const auto& form) { return form.second == forms[i].second; }))
            forms.removeAt(i);
    }
    return forms;
}

/// Whether `bytes` hold the form, where a number counts only when no digit touches it.
bool Holds(const QByteArray& bytes, const QByteArray& form)
{
    // A form with anything but digits, such as the number grouped by spaces, counts wherever it
    // appears.
    const bool isNumber = std::ranges::all_of(form, [](char c) { return c >= '0' && c <= '9'; });
    // A match inside a longer number does not end the search, since the same form may stand alone
    // further on: 501002345678 is passed over in 95010023456781 but found in "id=501002345678".
    for (qsizetype at = bytes.indexOf(form); at >= 0; at = bytes.indexOf(form, at + 1)) {
        // Positions before the start or past the end count as no digit, so a number at the very
        // edge is still found.
        const auto isDigit = [&](qsizetype i) { return i >= 0 && i < bytes.size() && std::isdigit(uchar(bytes[i])); };
        if (!isNumber || (!isDigit(at - 1) && !isDigit(at + form.size())))
            return true;
    }
    return false;
}

class Secrets : public EndToEnd {
protected:
    // The sandbox's profile is set before the app starts, and each panel is awaited before
    // anything is typed into it.
    void SignInByPassword()
    {
        RememberLanguage();
        sandbox.SetProfile({{"referral", Json{{"canBeReferred", false}}}, {"address", Json{{"state", "Maharashtra"}}}});
        Start();
        WaitForPanel("LoginScreen");
        Type("phoneInput", Sandbox::MobileNumber);
        Press("loginButton");
        WaitForPanel("OtpScreen");
        Type("otpInputField", Sandbox::OneTimePassword);
        Press("verifyOtpButton");
        WaitForPanel("HomeScreen");
    }
    void Open(const Name& button, const Name& panel)
    {
        Press(button);
        WaitForPanel(panel);
    }
    // Waits for the popup to go, so that the next press does not meet it still on the screen.
    void Dismiss(const QString& panel)
    {
        Press(panel + "/okayButton");
        WaitUntilGone(panel);
    }

    // Needs the wallet to be open already, and leaves it open for the payouts.
    void Deposit()
    {
        Open("addCashButton", "DepositPopup");
        Type("amountInputField", "250");
        Press("upiButton");
        WaitFor("DepositStatus_003");
        Dismiss("DepositStatusPopup");
    }
    void WithdrawToABank()
    {
        Open("WalletPopup/withdrawButton", "WithdrawPopup");
        Open("bankTransferButton", "BankTransferPopup");
        Type("enterAmountInputField", "500");
        Type("accountNumberInputField", Account);
        Type("ifscCodeInputField", "ABCD0123456");
        // The bank details are saved before the payout is asked for, so they pass through both
        // actions.
        Press("saveInfoButton");
        Press("BankTransferPopup/withdrawButton");
        WaitFor("WithdrawStatus_002");
        Dismiss("WithdrawStatusPopup");
    }
    /// A payout above the limit of an unverified player asks for the check.
    void CheckAadhaar()
    {
        Open("WalletPopup/withdrawButton", "WithdrawPopup");
        Open("upiButton", "UPITransferPopup");
        Type("enterAmountInputField", "1000.5");
        Type("upiInputField", "asha@upi");
        Press("UPITransferPopup/withdrawButton");
        Open("Confirmation_044", "KYCPopup");
        Open("aadhaarCardButton", "AadhaarPopup");
        Type("aadhaarNumberInputField", Aadhaar);
        Press("sendOtpButton");
        WaitFor("otpInputField");
        Type("otpInputField", Sandbox::OneTimePassword);
        Open("verifyButton", "KYCStatusPopup");
        WaitFor("KYCStatus_002");
        Dismiss("KYCStatusPopup");
        // The first press led to the check instead of a payout. The form is still there with its
        // amount and address, so pressing again is enough.
        Press("UPITransferPopup/withdrawButton");
        WaitFor("WithdrawStatus_002");
        Dismiss("WithdrawStatusPopup");
    }
    void PlayALittle()
    {
        // The payouts end in the wallet, which has to be closed before a game can be chosen on the
        // home screen.
        Press("WalletPopup/closeButton");
        WaitUntilGone("WalletPopup");
        Press("Ludo/gameButton");
        Press("tableButton[1]");
        for (int roll = 0; roll < 2; ++roll) {
            // The dice take input only at times, so each roll waits for them to be both shown and
            // enabled.
            WaitUntil([&] { return IsShown("myDice") && IsEnabled("myDice"); }, 90);
            Press("myDice");
            Step(3);
        }
    }

    /// Where each secret was found, and in which form.
    QStringList Search(const QList<std::pair<QString, QByteArray>>& places, const QMap<QString, QString>& secrets)
    {
        QStringList found;
        for (const auto& [secretName, secret] : secrets.asKeyValueRange()) {
            for (const auto& [formName, form] : Forms(secret)) {
                for (const auto& [place, bytes] : places) {
                    if (Holds(bytes, form))
                        found.append(QString("%1 (%2) in %3").arg(secretName, formName, place));
                }
            }
        }
        // Several forms share the name "Base64", so one place could otherwise be listed twice in
        // the same words.
        found.removeDuplicates();
        return found;
    }
};

TEST_F(Secrets, StayOutOfTheLogsAndTheDataFolder)
{
    sandbox.SetWallet({{"main", 100}, {"win", 2000}, {"bonus", 50}});
    SignInByPassword();
    // The token is read from the sandbox's last answer to the sign-in. It must not be empty, or
    // the search for it would prove nothing.
    const QString token = sandbox.Sent("/auth/verify").last().body["accessToken"].AsText();
    ASSERT_FALSE(token.isEmpty());
    Open("walletButton", "WalletPopup");
    Deposit();
    WithdrawToABank();
    CheckAadhaar();
    PlayALittle();
    // Quitting comes before the reading, so that what is written up to the exit is searched too.
    Quit();

    QList<std::pair<QString, QByteArray>> places;
    const QStringList log = Log();
    // The report shows the first 200 characters of a line, but the whole line is searched.
    for (qsizetype line = 0; line < log.size(); ++line)
        places.append({QString("log line %1: ").arg(line) + log[line].left(200), log[line].toUtf8()});
    QDirIterator files(DataPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int fileCount = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        // A file that cannot be read ends the test instead of being skipped unnoticed.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        places.append({"the data folder's " + QDir(DataPath()).relativeFilePath(file.fileName()), file.readAll()});
        ++fileCount;
    }
    // Guards against an empty pass: with hardly any log lines or files, finding no secret would
    // mean little.
    EXPECT_GT(log.size(), 100);
    EXPECT_GT(fileCount, 1);

    // The one-time passwords of sign-in and of the check are the same here.
    const QMap<QString, QString> secrets{{"the token", token},
                                         {"the token's signature", token.section('.', 2)},
                                         {"the one-time password", Sandbox::OneTimePassword},
                                         {"the Aadhaar number", Aadhaar},
                                         {"the grouped Aadhaar number", "2345 6789 0123"},
                                         {"the bank account number", Account}};
    EXPECT_THAT(Search(places, secrets), testing::IsEmpty());
}

} // namespace
} // namespace ostrel::test
