/*
 * Starts the application for the service tests and turns what it announces into text that can be
 * compared. Once it runs, listeners add a line to answers for the listed answer signals and keep
 * requests to open a panel in opened; outside calls are read from the device's log. Tests dispatch
 * a signal, let time pass and then read these records. Reading answers or events takes them, so
 * the next read holds newer ones only.
 */
#include "CommandTest.h"

#include "core/requests/MVK_PanelSignals.h"
#include "platform/device/CallLog.h"
#include "platform/device/Device.h"
#include "platform/device/OutsideServices.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

#include <QRegularExpression>

namespace ostrel::test {

// ConfirmationPopup is not in the list, because Choose presses its real buttons.
CommandTest::CommandTest()
{
    for (const char* panel :
         {"LanguagePopup", "SecurityChecksScreen", "LoginScreen", "OtpScreen", "StatePopup", "InputPopup", "HomeScreen",
          "NotificationPopup", "BlockerScreen", "BannerPopup", "WebViewPopup", "LeaderboardPopup"})
        StandIn(panel);
}

void CommandTest::Launch(const QString& link)
{
    Start(link);
    // Listening begins after Start has returned, so a signal dispatched during Start leaves no
    // record.
    listener.Listen(Get<MVK_PanelSignals>().OpenPanel,
                    [this](const std::shared_ptr<MVK_IPanelVo>& request) { opened.append(request); });
    RecordAnswers();
}

void CommandTest::BeginSignIn(const QString& link)
{
    Launch(link);
    WaitForPanel("SecurityChecksScreen");
    Ask(Signals().AutoLogIn);
}

void CommandTest::SignIn()
{
    RememberSignIn();
    BeginSignIn();
    WaitForPanel("HomeScreen");
    // Late answers must arrive before both records are emptied, or a test would find them among
    // its own.
    Settle();
    TakeAnswers();
    TakeEvents();
}

void CommandTest::RecordAnswers()
{
    // A body that cannot be parsed sets lastBody to a default Json, while an optional response
    // leaves lastBody as it was.
    const auto describe = [this]<class Value>(const Value& value) {
        if constexpr (std::is_same_v<Value, MVK_BackendResponseVo>) {
            lastBody = Json::TryParse(value.data).value_or(Json());
            return QString("{}");
        } else if constexpr (std::is_same_v<Value, std::optional<MVK_BackendResponseVo>>) {
            return QString(value ? "{}" : "none");
        } else {
            return ToText(value);
        }
    };
    const auto record = [&](const char* name, auto& signal) {
        // The listener outlives this method, so it holds copies of describe and name.
        listener.Listen(signal, [=, this](const auto&... values) {
            answers.append(QStringList{name, describe(values)...}.join(u' ').simplified());
        });
    };

    MVK_AppSignals& app = Signals();
    record("SetProfile", app.SetProfile);
    record("SetWallet", app.SetWallet);
    record("SetDepositStatus", app.SetDepositStatus);
    record("SetCoupons", app.SetCoupons);
    record("SetCouponByCode", app.SetCouponByCode);
    record("SetConversionRate", app.SetConversionRate);
    record("SetWithdrawStatus", app.SetWithdrawStatus);
    record("SetConvertToMainStatus", app.SetConvertToMainStatus);
    record("SetVerifiedAccounts", app.SetVerifiedAccounts);
    record("SetTDSDetails", app.SetTDSDetails);
    record("SetInvoice", app.SetInvoice);
    record("OnVerifyAadhaarNumber", app.OnVerifyAadhaarNumber);
    record("SetGameHistory", app.SetGameHistory);
    record("SetTransactionHistory", app.SetTransactionHistory);
    record("SetLeaderboardData", app.SetLeaderboardData);
    record("SetReferralHistory", app.SetReferralHistory);
    record("SetReferralLeaderboardData", app.SetReferralLeaderboardData);
    record("GetDeeplinking", app.GetDeeplinking);
}

void CommandTest::RefuseOnce(const QString& target, int status, const QString& message)
{
    sandbox.Intercept(target, {.status = status, .message = message, .times = 1});
}

void CommandTest::AnswerOnce(const QString& target, const Json& body)
{
    sandbox.Intercept(target, {.body = body, .times = 1});
}

QString CommandTest::Dialog()
{
    // LastOpened also finds a dialog that has since closed, so the open panels are asked first.
    if (!Panels().contains(MVK_PopupNames::CONFIRMATION_POPUP))
        return {};
    const auto dialog = LastOpened<MVK_ConfirmationPopupVo>();
    QStringList parts{dialog.Heading, Markup::ToPlainText(dialog.Message), dialog.YesButtonText, dialog.NoButtonText};
    // Empty texts drop out, so a heading, a message and a single button give three parts.
    parts.removeAll(QString());
    return parts.join(" | ");
}

void CommandTest::Choose(const QString& buttonKey)
{
    Press("ConfirmationPopup/" + buttonKey);
    // The second also covers the request that the button leads to, so a test can read the next
    // Dialog straight away.
    Step(1);
}

void CommandTest::CloseDialog()
{
    Get<MVK_PanelSignals>().ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
}

QStringList CommandTest::OutsideCalls()
{
    return Get<Device>().Outside().log->Lines();
}

QStringList CommandTest::TakeEvents()
{
    const QRegularExpression event(R"(^usage Event\(ab_(\w+))");
    QStringList names;
    for (const QString& line : OutsideCalls()) {
        if (const auto match = event.match(line); match.hasMatch())
            names.append(match.captured(1));
    }
    // The whole log is read each time and the names already handed out are skipped: with five
    // names and eventsTaken at 3, mid(3) returns the last two.
    return names.mid(std::exchange(eventsTaken, names.size()));
}

} // namespace ostrel::test
