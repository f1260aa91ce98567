#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"
#include "driver/Finder.h"
#include "e2e/ludo/LudoPlayer.h"
#include "platform/scene/Templates.h"
#include "scenarios/FrameMeter.h"

namespace ostrel::bench {
namespace {

constexpr int Reopenings = 5;
/// The frame of the request, and the next, in which views start and lists make their rows.
constexpr int OpeningFrames = 2;

/// The player's way to a panel. Each step is a link to follow, a control to press, or "field=text" to type. The last
/// opens the panel alone: a link that opens a panel over another would count both.
/// "@Name" and "#Name" open a popup or a screen whose request holds nothing but its name; "!action" does what
/// `Opening::Act` says. Those that open while the application starts are opened so, as there they are gone at once.
struct Way {
    const char* panel;
    QStringList steps;
    bool isSignedIn = true;
    /// The panel that opens, where a game's panel skins this template.
    const char* opens = nullptr;
    /// For a panel that is always open: the part that the last step shows, and the steps that hide it again.
    const char* shows = nullptr;
    QStringList hides;
    /// The player's balances, where they matter.
    Json wallet;
    /// Panels that open in the same frame and have figures of their own, left empty so as not to count them twice.
    QStringList standIns;

    QString Opened() const { return opens ? opens : panel; }
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.panel;
}

const QString Lobby = "Ludo/gameButton";
const QString Tournaments = "modeTabs/KDO_Lobby_004";

const Way Ways[] = {
    {.panel = "HomeScreen", .standIns = {"NotificationPopup", "BlockerScreen", "BannerPopup"}},
    {"LoadingScreen", {"#LoadingScreen"}},
    {"SecurityChecksScreen", {"#SecurityChecksScreen"}, false},
    {"LoginScreen", {}, false},
    {"OtpScreen", {"phoneInput=" + test::Sandbox::MobileNumber, "loginButton"}, false},
    {"LanguagePopup", {"@LanguagePopup"}},
    {"StatePopup", {"@StatePopup"}},
    {"HelpDeskPopup", {"@HelpDeskPopup"}},
    {"FeedbackPopup", {"@FeedbackPopup"}},
    {"InputPopup",
     {"phoneInput=" + test::Sandbox::MobileNumber, "loginButton", "otpInputField=" + test::Sandbox::OneTimePassword,
      "verifyOtpButton", "ConfirmationPopup/Common_014"},
     false},
    {"BannerPopup", {"!banner"}},
    {.panel = "BlockerScreen", .steps = {"!disconnect"}, .shows = "blockerObject", .hides = {"!reconnect"}},
    {.panel = "NotificationPopup", .steps = {"!invite"}, .shows = "toastObject"},
    {"LearningsPopup", {"learningsButton"}},
    {"LeaderboardPopup", {"osg://Leaderboard"}},
    {"ProfilePopup", {"profileButton"}},
    {"ConfirmationPopup", {"profileButton", "logoutButton"}},
    {"EditProfilePopup", {"profileButton", "editButton"}},
    {"AvatarSelectionPopup", {"profileButton", "editButton", "EditProfilePopup/editButton"}},
    {"AddressPopup", {"@AddressPopup"}},
    {"GameHistoryPopup", {"profileButton", "ProfilePopup/gameHistoryButton"}},
    {"TransactionHistoryPopup", {"profileButton", "transactionHistoryButton"}},
    {"ReferAndEarnPopup", {"osg://ReferAndEarn"}},
    {"ReferralHistoryPopup", {"osg://ReferAndEarn", "ReferAndEarnPopup/referralHistoryButton"}},
    {"ReferralLeaderboardPopup", {"osg://ReferAndEarn", "ReferAndEarnPopup/leaderboardButton[0]"}},
    {"WalletPopup", {"walletButton"}},
    {"DepositPopup", {"walletButton", "addCashButton"}},
    {"DepositStatusPopup", {"walletButton", "addCashButton", "amountInputField=200", "upiButton"}},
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
    // Game panels that skin a built-in template, or are built on one.
    {.panel = "PawnSelectionPopup", .steps = {Lobby, "selectPawnButton"}, .opens = "KDO_PawnSelectionPopup_Bundle"},
    {.panel = "LowBalancePopup",
     .steps = {"osg://Ludo/Ludo_Classic/ClassicJoin=10"},
     .opens = "KDO_LowBalancePopup_Bundle",
     .wallet = Json{{"main", 1.5}, {"win", 0.25}, {"bonus", 50}}},
    {.panel = "TournamentFilterPopup",
     .steps = {Lobby, Tournaments, "openFilterButton"},
     .opens = "KDO_TournamentFilterPopup_Bundle"},
    {.panel = "TournamentWinnersPopup",
     .steps = {Lobby, Tournaments, "KDO_TournamentLobby_003", "viewButton[1]", "winningsButton"},
     .opens = "KDO_TournamentWinnersPopup_Bundle"},
    {.panel = "KDO_TournamentScreen", .steps = {Lobby, "!round"}, .opens = "KDO_TournamentRoundWaitingScreen_Bundle"},
    {.panel = "PlayerInfoPopup", .steps = {"!match", "!opponent"}, .opens = "KDO_PlayerInfoPopup_Bundle"},
};

class Opening : public Scenario<test::LudoPlayer>, public testing::WithParamInterface<Way> {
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
        else if (step.startsWith(u'#'))
            Open(std::make_shared<MVK_ScreenVo>(step.mid(1)));
        else if (step.startsWith(u'!'))
            Act(step.mid(1));
        else if (step.contains("://"))
            Post([=, this] { Get<Device>().LinkActivated.Dispatch(step); });
        else if (step.contains(u'='))
            Type(step.section(u'=', 0, 0), step.section(u'=', 1));
        else
            Press(step);
    }

    /// What no press on the screen leads to here, or what takes a wait on the way.
    void Act(const QString& action)
    {
        if (action == u"banner") {
            const MVK_IAppModel& model = Get<MVK_IAppModel>();
            auto request = std::make_shared<MVK_BannerPopupVo>();
            request->Banner = model.AppConfig.assets.GetBannersByTags(model, {"inapp"}).at(0);
            Open(request);
        } else if (action == u"disconnect") {
            sandbox.Disconnect(test::Sandbox::Shell);
        } else if (action == u"reconnect") {
            sandbox.Reconnect(test::Sandbox::Shell);
        } else if (action == u"invite") {
            sandbox.Push(test::Sandbox::Shell, "matchMakingNotification", {{"deeplink", "osg://Ludo/QuickJoin=5"}});
        } else if (action == u"round") {
            sandbox.Control("ludoTournament", {{"joined", true}, {"startsIn", 22}});
            WaitForPanel("ConfirmationPopup", 60);
            Press("ConfirmationPopup/yesButton");
        } else if (action == u"match") {
            StartMatch();
        } else if (action == u"opponent") {
            Press("profile[0]");
        } else {
            throw std::logic_error("No such action: " + action.toStdString());
        }
    }

    /// The opening frames with their layout, and a first drawing. That is made once the panel is at rest, since one
    /// that slides in has nothing to draw at first. A part that is shown is measured from the frame that shows it.
    double Measure(const std::function<void()>& cause)
    {
        const Way& way = GetParam();
        FrameMeter meter;
        int framesLeft = 0;
        double cost = 0;
        const QPointer<QQuickItem> part = way.shows ? &Find(way.shows) : nullptr;
        meter.Listen(Get<MVK_PanelSignals>().OpenPanel, [&](const std::shared_ptr<MVK_IPanelVo>& panelVo) {
            if (panelVo->Name != way.Opened() || way.shows)
                return;
            request = panelVo;
            framesLeft = OpeningFrames;
        });
        bool isShown = false;
        meter.Listen(meter.Measured, [&](double work) {
            if (part && !isShown && part->isVisible())
                isShown = true, framesLeft = OpeningFrames;
            if (framesLeft-- > 0)
                cost += work + CpuMilliseconds([] { test::Polish(Stage::Get().Window().contentItem()); });
        });
        cause();
        Step(double(OpeningFrames) / test::AppRun::FrameRate);
        way.shows ? WaitFor(way.shows) : WaitForPanel(way.Opened());
        Step();
        if (cost == 0)
            throw std::runtime_error("The panel's opening was not seen");
        const double drawing = CpuMilliseconds(Draw);
        Sample(std::string(isFirst ? "panel_first_drawing_ms/" : "panel_drawing_ms/") + way.panel, drawing);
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
    if (!way.wallet.IsNull())
        sandbox.SetWallet(way.wallet);
    for (const QString& name : way.standIns)
        StandIn(name);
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
        if (way.shows) {
            for (const QString& step : way.hides)
                Take(step);
            WaitUntilGone(way.shows);
            Rest();
            Sample(std::string("panel_open_ms/") + way.panel, Measure(takeLastStep));
            continue;
        }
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
