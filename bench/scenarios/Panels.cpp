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
/// A reopening soon after a close, while the closed one may still be going.
constexpr int SoonFrames = 3;
constexpr int MostClosings = 8;
const char* const Closers[] = {"closeButton", "backButton", "noButton", "homeButton"};
/// The frame of the request, and the next, in which views start and lists make their rows.
constexpr int OpeningFrames = 2;

/// The player's way to a panel. Each step is a link to follow, a control to press, or "field=text" to type. The last
/// opens the panel alone: a link that opens a panel over another would count both.
/// "?Name" waits for a panel. "@Name" and "#Name" open a popup or a screen whose request holds nothing but its name;
/// "!action" does what `Opening::Act` says. Those that open while the application starts are opened so, as there they
/// are gone at once, and so are those that no way of a player here leads to: the state asked while the profile has
/// none, the feedback asked at a game's result, the address asked before a withdrawal when it is missing, the coins of
/// players abroad, and the conversion of a part of the winnings.
struct Way {
    const char* panel;
    QStringList steps;
    bool isSignedIn = true;
    /// Not even the language chosen yet.
    bool isFirstStart = false;
    /// False where the way spends what it needs (the winnings, the identity check), so it is not taken again after the
    /// changes.
    bool isRepeatable = true;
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
    {.panel = "LanguagePopup", .isSignedIn = false, .isFirstStart = true},
    {"StatePopup", {"@StatePopup"}},
    {"HelpDeskPopup", {"profileButton", "helpAndSupportButton"}},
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
    {"WithdrawPopup", {"walletButton", "withdrawButton"}},
    {"BankTransferPopup", {"walletButton", "withdrawButton", "bankTransferButton"}},
    {"UPITransferPopup", {"walletButton", "withdrawButton", "WithdrawPopup/upiButton"}},
    {"ScrollablePopup", {"walletButton", "tdsDetailsButton"}},
    {.panel = "ConvertToMainStatusPopup",
     .steps = {"walletButton", "convertButton", "ConfirmationPopup/yesButton"},
     .isRepeatable = false},
    {.panel = "WithdrawStatusPopup",
     .steps = {"walletButton", "withdrawButton", "bankTransferButton", "enterAmountInputField=200",
               "accountNumberInputField=123456789012", "ifscCodeInputField=ABCD0123456",
               "BankTransferPopup/withdrawButton"},
     .isRepeatable = false},
    {.panel = "KYCStatusPopup",
     .steps = {"profileButton", "kycButton", "aadhaarCardButton", "aadhaarNumberInputField=234567890123",
               "sendOtpButton", "otpInputField=" + test::Sandbox::OneTimePassword, "verifyButton"},
     .isRepeatable = false},
    {"KYCPopup", {"profileButton", "kycButton"}},
    {"AadhaarPopup", {"profileButton", "kycButton", "aadhaarCardButton"}},
    {"KYCUploadPopup", {"profileButton", "kycButton", "voterIdButton"}},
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

/// What may empty a cache or leave it stale, each done the player's way; a panel is measured again after each.
const std::pair<const char*, QStringList> Changes[] = {
    {"language", {"profileButton", "languageButton/tab1"}},
    {"logout",
     {"profileButton", "logoutButton", "Common_014", "?LoginScreen", "phoneInput=" + test::Sandbox::MobileNumber,
      "loginButton", "?OtpScreen", "otpInputField=" + test::Sandbox::OneTimePassword, "verifyOtpButton",
      "?HomeScreen"}},
    {"game", {Lobby, "?KDO_LobbyScreen_Bundle", "KDO_LobbyScreen_Bundle/backButton", "?HomeScreen"}},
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
        if (step.startsWith(u'?'))
            WaitForPanel(step.mid(1), 60);
        else if (step.startsWith(u'@'))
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

    /// Back to the panels open before the way began. The measured panel is cleared as between its reopenings, as some
    /// have no button that only closes them; those beneath it are each closed by their own button, as a player does: a
    /// popup's close, a screen's back, a dialog's no, or the bar's home where a page of the bar has none of them.
    void ReturnHome()
    {
        for (int press = 0; Panels() != home; ++press) {
            const QStringList open = Panels();
            const auto top =
                std::find_if(open.rbegin(), open.rend(), [&](const QString& name) { return !home.contains(name); });
            if (press == MostClosings || top == open.rend())
                throw std::runtime_error("Not back home: " + open.join(", ").toStdString());
            const auto closer =
                std::ranges::find_if(Closers, [&](const char* button) { return bool(IsShown(*top + "/" + button)); });
            if (*top == GetParam().Opened())
                Get<MVK_PanelSignals>().ClearLayer.Dispatch(request->LayerIndex);
            else if (closer != std::end(Closers))
                Press(*top + "/" + *closer);
            else
                throw std::runtime_error("No way to close " + top->toStdString());
            Rest();
        }
    }

    void TakeAllButLast(const QStringList& steps)
    {
        for (const QString& step : steps.first(std::max<qsizetype>(steps.size() - 1, 0))) {
            Take(step);
            Rest();
        }
    }

    /// After each change, the way is taken again from home and its last step measured.
    void MeasureAfterChanges(const std::function<void()>& takeLastStep)
    {
        const Way& way = GetParam();
        const bool isReplayable = std::ranges::none_of(
            way.steps, [](const QString& step) { return step.startsWith(u'!') || step.startsWith(u'#'); });
        if (!way.isSignedIn || way.steps.isEmpty() || !isReplayable || !way.isRepeatable)
            return;
        for (const auto& [change, steps] : Changes) {
            ReturnHome();
            for (const QString& step : steps) {
                Take(step);
                Rest();
            }
            ReturnHome();
            TakeAllButLast(way.steps);
            Sample(std::string("panel_open_ms/") + way.panel + "+" + change, Measure(takeLastStep));
        }
    }

    std::shared_ptr<MVK_IPanelVo> request;
    bool isFirst = true;
    QStringList home;
};

TEST_P(Opening, Panel)
{
    const Way& way = GetParam();
    sandbox.Control("sampleHistories");
    if (!way.wallet.IsNull())
        sandbox.SetWallet(way.wallet);
    for (const QString& name : way.standIns)
        StandIn(name);
    if (way.isSignedIn)
        RememberSignIn();
    else if (!way.isFirstStart)
        RememberLanguage();
    Start();
    Draw();
    if (!way.steps.isEmpty()) {
        WaitForPanel(way.isSignedIn ? "HomeScreen" : "LoginScreen");
        Rest();
        home = Panels();
        TakeAllButLast(way.steps);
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
    if (way.shows)
        return;
    Get<MVK_PanelSignals>().ClearLayer.Dispatch(request->LayerIndex);
    Step(double(SoonFrames) / test::AppRun::FrameRate);
    Sample(std::string("panel_open_ms/") + way.panel + "+soon", Measure([this] { Open(request); }));
    Rest();
    MeasureAfterChanges(takeLastStep);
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
