#include "core/panels/MVK_PanelSignals.h"
#include "core/panels/MVK_PanelVo.h"
#include "driver/Finder.h"
#include "platform/scene/Templates.h"
#include "scenarios/FrameMeter.h"

namespace ostrel::bench {
namespace {

constexpr int Reopenings = 5;
/// The frame of the request, and the next, in which views start and lists make their rows.
constexpr int OpeningFrames = 2;

/// The player's way to a panel. Each step is a link to follow, a control to press, or "field=text" to type.
/// "@Name" opens a popup whose request holds nothing but its name.
struct Way {
    const char* panel;
    QStringList steps;
    bool isSignedIn = true;
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.panel;
}

const Way Ways[] = {
    {"HomeScreen", {}},
    {"LoginScreen", {}, false},
    {"OtpScreen", {"phoneInput=" + test::Sandbox::MobileNumber, "loginButton"}, false},
    {"LanguagePopup", {"@LanguagePopup"}},
    {"StatePopup", {"@StatePopup"}},
    {"HelpDeskPopup", {"@HelpDeskPopup"}},
    {"LearningsPopup", {"learningsButton"}},
    {"LeaderboardPopup", {"osg://Leaderboard"}},
    {"ProfilePopup", {"profileButton"}},
    {"ConfirmationPopup", {"profileButton", "logoutButton"}},
    {"EditProfilePopup", {"profileButton", "editButton"}},
    {"AvatarSelectionPopup", {"profileButton", "editButton", "EditProfilePopup/editButton"}},
    {"AddressPopup", {"@AddressPopup"}},
    {"GameHistoryPopup", {"osg://Account/GameHistory"}},
    {"TransactionHistoryPopup", {"profileButton", "transactionHistoryButton"}},
    {"ReferAndEarnPopup", {"osg://ReferAndEarn"}},
    {"ReferralHistoryPopup", {"osg://ReferAndEarn/ReferralHistory"}},
    {"ReferralLeaderboardPopup", {"osg://ReferAndEarn/ReferralLeaderboard"}},
    {"WalletPopup", {"walletButton"}},
    {"DepositPopup", {"walletButton", "addCashButton"}},
    {"DepositCoinsPopup", {"@DepositCoinsPopup"}},
    {"InAppPurchasePopup", {"@InAppPurchasePopup"}},
    {"ConvertToMainPopup", {"walletButton", "@ConvertToMainPopup"}},
    {"WithdrawPopup", {"walletButton", "@WithdrawPopup"}},
    {"BankTransferPopup", {"walletButton", "@BankTransferPopup"}},
    {"UPITransferPopup", {"walletButton", "@UPITransferPopup"}},
    {"ScrollablePopup", {"walletButton", "tdsDetailsButton"}},
    {"ConvertToMainStatusPopup", {"walletButton", "convertButton", "ConfirmationPopup/yesButton"}},
    {"WithdrawStatusPopup",
     {"walletButton", "withdrawButton", "bankTransferButton", "enterAmountInputField=200",
      "accountNumberInputField=123456789012", "ifscCodeInputField=ABCD0123456", "BankTransferPopup/withdrawButton"}},
    {"KYCStatusPopup",
     {"@KYCPopup", "aadhaarCardButton", "aadhaarNumberInputField=234567890123", "sendOtpButton",
      "otpInputField=" + test::Sandbox::OneTimePassword, "verifyButton"}},
    {"KYCPopup", {"@KYCPopup"}},
    {"AadhaarPopup", {"@KYCPopup", "aadhaarCardButton"}},
    {"KYCUploadPopup", {"@KYCPopup", "voterIdButton"}},
};

class Opening : public Scenario<>, public testing::WithParamInterface<Way> {
protected:
    /// From the event loop, as a press would.
    static void Post(const std::function<void()>& action)
    {
        QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
    }

    void Open(const std::shared_ptr<MVK_IPanelVo>& panelVo)
    {
        Post([=, this] { Get<MVK_PanelSignals>().OpenPanel.Dispatch(panelVo); });
    }

    void Take(const QString& step)
    {
        if (step.startsWith(u'@'))
            Open(std::make_shared<MVK_PopupVo>(step.mid(1)));
        else if (step.contains("://"))
            Post([=, this] { Get<Device>().LinkActivated.Dispatch(step); });
        else if (step.contains(u'='))
            Type(step.section(u'=', 0, 0), step.section(u'=', 1));
        else
            Press(step);
    }

    /// The opening frames with their layout, and a first drawing. That is made once the panel is at rest, since one
    /// that slides in has nothing to draw at first.
    double Measure(const std::function<void()>& cause)
    {
        FrameMeter meter;
        int framesLeft = 0;
        double cost = 0;
        meter.Listen(Get<MVK_PanelSignals>().OpenPanel, [&](const std::shared_ptr<MVK_IPanelVo>& panelVo) {
            if (panelVo->Name != GetParam().panel)
                return;
            request = panelVo;
            framesLeft = OpeningFrames;
        });
        meter.Listen(meter.Measured, [&](double work) {
            if (framesLeft-- > 0)
                cost += work + CpuMilliseconds([] { test::Polish(Stage::Get().Window().contentItem()); });
        });
        cause();
        Step(double(OpeningFrames) / test::AppRun::FrameRate);
        WaitForPanel(GetParam().panel);
        Step();
        if (cost == 0)
            throw std::runtime_error("The panel's opening was not seen");
        const double drawing = CpuMilliseconds(Draw);
        Sample(std::string(isFirst ? "panel_first_drawing_ms/" : "panel_drawing_ms/") + GetParam().panel, drawing);
        isFirst = false;
        return cost + drawing;
    }

    void Rest()
    {
        Step(1);
        Draw();
    }

    std::shared_ptr<MVK_IPanelVo> request;
    bool isFirst = true;
};

TEST_P(Opening, Panel)
{
    const Way& way = GetParam();
    sandbox.Control("sampleHistories");
    way.isSignedIn ? RememberSignIn() : RememberLanguage();
    Start();
    Draw();
    if (!way.steps.isEmpty()) {
        WaitForPanel(way.isSignedIn ? "HomeScreen" : "LoginScreen");
        Rest();
        for (const QString& step : way.steps.first(way.steps.size() - 1)) {
            Take(step);
            Rest();
        }
    }
    const auto takeLastStep = [&] {
        if (!way.steps.isEmpty())
            Take(way.steps.last());
    };
    Sample(std::string("panel_first_open_ms/") + way.panel, Measure(takeLastStep));

    for (int again = 0; again < Reopenings; ++again) {
        Get<MVK_PanelSignals>().ClearLayer.Dispatch(request->LayerIndex);
        Rest();
        Sample(std::string("panel_open_ms/") + way.panel, Measure([this] { Open(request); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, Opening, testing::ValuesIn(Ways), testing::PrintToStringParamName());

using Coverage = Scenario<>;

/// Names the built-in panels that have no way above, so that the table can own up to them.
TEST_F(Coverage, Panels)
{
    Start();
    for (const QString& name : Stage::Get().GetTemplates().Names()) {
        const bool isPanel = (name.endsWith("Screen") || name.endsWith("Popup")) && name != u"WebViewPopup";
        if (isPanel && std::ranges::none_of(Ways, [&](const Way& way) { return name == way.panel; }))
            Sample("unmeasured/" + name.toStdString(), 1);
    }
}

} // namespace
} // namespace ostrel::bench
