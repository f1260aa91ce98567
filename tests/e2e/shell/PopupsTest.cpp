/*
 * Opens popups, mostly by dispatching a request on the panel signal as the application would, and
 * checks their texts, buttons and what they send or open. Links that leave the application are
 * gathered by the fake device, and requests are counted by the sandbox. The web view needs waiting
 * of its own, because stepping the test's clock does not move the web engine on.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "driver/EndToEnd.h"
#include "platform/scene/Stage.h"
#include "shell/dialogs/OSG_ScrollablePopupView.h"
#include "support/FakeDevice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>

namespace ostrel::test {
namespace {

using namespace std::chrono_literals;

class Popups : public EndToEnd {
protected:
    // The request is copied under its own type, so the fields of a derived request survive. It
    // then waits for the panel to show, which makes it unfit for a request that is turned away or
    // that must be looked at before it is drawn; such tests dispatch by themselves.
    template <class Request>
    void Open(const Request& request)
    {
        Get<MVK_PanelSignals>().OpenPanel.Dispatch(std::make_shared<Request>(request));
        WaitForPanel(request.Name);
    }

    // Call it before the application starts. Links then end up in Machine().OpenedLinks, where a
    // test can read them, and not in a web view.
    void OpenContentExternally()
    {
        sandbox.SetConfig({{"features", Json{{"openContentExternally", true}, {"openSupportPageExternally", true}}}});
    }

    /// The web engine lives in real time, and in processes of its own.
    static void LetEngineWork(std::chrono::milliseconds time)
    {
        // A nested loop that the timer ends: events are handled for that much real time, and only
        // then does the test go on.
        QEventLoop loop;
        QTimer::singleShot(time, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void WaitForEngine(const std::function<bool()>& condition)
    {
        // The engine gets 30 ms of real time before each look at the condition, as its answers
        // could not arrive otherwise.
        WaitUntil([&] {
            LetEngineWork(30ms);
            return condition();
        });
    }
};

TEST_F(Popups, TheWebViewShowsProgressLoadsAgainAfterAFailureAndThenShowsThePage)
{
    RememberLanguage();
    Start();
    WaitForPanel("LoginScreen");
    // The sandbox goes down before the popup opens, so that the very first load fails.
    sandbox.SetDown(true);
    Press("termsAndConditionsButton");
    WaitForPanel("WebViewPopup");
    EXPECT_EQ(Text("headerText"), Translated("Settings_004"));
    WaitForEngine([this] { return !Log().filter("/OnLoadingErrorReceived>").isEmpty(); });

    // The hold must be in place before the sandbox is up again, or the new attempt could finish
    // before its progress is seen at 0%.
    sandbox.Intercept("/pages/*", {.hold = true});
    sandbox.SetDown(false);
    // Nothing has been pressed since the failure, so a request here means that the popup tries
    // again by itself.
    WaitForEngine([this] { return sandbox.Count("/pages/*") > 0; });
    EXPECT_EQ(Text("progressText"), "0%");
    Screenshot("WebViewPopup-loading");

    sandbox.Restore();
    WaitForEngine([this] { return !IsShown("loadingObject"); });
    EXPECT_EQ(Log().filter("/OnPageFinished> StatusCode: 200").size(), 1);
    // The loading part is hidden by now, so the text is read from the item's property.
    EXPECT_EQ(Find("progressText").property("text").toString(), "100%");
    // Only a run that keeps pictures spends real time on letting the page be painted.
    if (qEnvironmentVariableIsSet("OSTREL_SHOTS"))
        LetEngineWork(1500ms);
    Screenshot("WebViewPopup");

    PressKey(Qt::Key_Escape);
    WaitUntilGone("WebViewPopup");

    MVK_WebViewPopupVo file;
    file.Url = "file:///etc/passwd";
    // Open would wait for a popup that is not to stay, so the request is dispatched directly.
    Get<MVK_PanelSignals>().OpenPanel.Dispatch(std::make_shared<MVK_WebViewPopupVo>(file));
    WaitUntilGone("WebViewPopup", 1);
}

TEST_F(Popups, TheHelpDeskOpensChatAndMailAndSendsTrimmedFeedbackOnce)
{
    OpenContentExternally();
    StartSignedIn();
    Open(MVK_PopupVo(MVK_PopupNames::HELP_DESK_POPUP));
    Screenshot("HelpDeskPopup");
    Press("chatButton");
    Press("mailButton");
    // An ASSERT, because the next lines index into the list and must not run when it is shorter.
    ASSERT_EQ(Machine().OpenedLinks.size(), 2);
    EXPECT_TRUE(Machine().OpenedLinks[0].contains("/chat"));
    EXPECT_TRUE(Machine().OpenedLinks[1].startsWith("mailto:"));

    // Four letters are too few to send, and the blanks around them do not make up for it.
    Type("feedbackInputField", "  good  ");
    EXPECT_FALSE(IsEnabled("sendButton"));
    Type("feedbackInputField", "  Great games  ");
    // While the answer is held the button must stay off, or a second press would send the message
    // twice.
    sandbox.Intercept("/users/feedback", {.hold = true});
    Press("sendButton");
    EXPECT_FALSE(IsEnabled("sendButton"));
    sandbox.Restore();
    Press("ConfirmationPopup/Common_003");
    // The whole body is compared: the blanks at both ends are gone, the one between the words
    // stays.
    EXPECT_EQ(sandbox.Last("/users/feedback").body, Json({{"message", "Great games"}}));
    EXPECT_EQ(Find("HelpDeskPopup/feedbackInputField").property("text").toString(), "");
}

TEST_F(Popups, FeedbackIsRetriedAndThankedForInTheGamesOwnDialog)
{
    StandIn("GreenConfirmation", R"(MVK_PanelSkin { panel: "ConfirmationPopup"; accent: "#0E9F6E" })");
    StartSignedIn();
    MVK_FeedbackPopupVo request;
    // Only the thanks go to this dialog; the failure below still shows in the plain
    // ConfirmationPopup.
    request.ConfirmationPopupName = "GreenConfirmation";
    Open(request);
    Type("feedbackInputField", "More quick tables, please!");
    Screenshot("FeedbackPopup");

    // The first attempt fails and the retry passes, which makes the two requests counted below.
    sandbox.Intercept("/users/feedback", {.status = 500, .times = 1});
    Press("sendButton");
    Press("ConfirmationPopup/Common_019");
    WaitForPanel("GreenConfirmation");
    WaitUntilGone("FeedbackPopup");
    EXPECT_EQ(sandbox.Count("/users/feedback"), 2);
    EXPECT_EQ(Find("GreenConfirmation").property("accent").value<QColor>(), QColor(0x0E9F6E));
    Press("GreenConfirmation/Common_003");
    WaitUntilGone("GreenConfirmation");
}

TEST_F(Popups, ALearningOpensItsAddress)
{
    OpenContentExternally();
    StartSignedIn();
    Press("learningsButton");
    WaitForPanel("LearningsPopup");
    Screenshot("LearningsPopup");

    QList<MVK_Learning> many;
    for (int i = 1; i <= 9; ++i)
        many.append(
            {.title = QString("<b>%1").arg(i), .url = QString("https://example.org/%1").arg(i), .type = "video"});
    Open(MVK_LearningsPopupVo(many));
    ScrollTo("<b>9");
    Press("<b>9");
    EXPECT_EQ(Machine().OpenedLinks, QStringList{"https://example.org/9"});

    // An empty list is a valid request and shows a message in place of the entries.
    Open(MVK_LearningsPopupVo({}));
    EXPECT_TRUE(Shows("Learnings_503"));
    Screenshot("LearningsPopup-empty");
}

TEST_F(Popups, ALongTextAsksForConsentAndAButtonMayLeaveItOpen)
{
    StartSignedIn();
    QStringList answers;
    MVK_ScrollablePopupVo request;
    request.Heading = "Confirmation_119";
    // One short paragraph and eleven longer ones make the twelve cells expected below.
    request.Messages = QStringList{"Read <b>all</b> of it."} + QStringList(11, Translated("Confirmation_120"));
    request.IsConsentRequired = true;
    request.ConsentText = "Common_031";
    request.YesButtonText = "Common_003";
    // The handlers hold a reference to answers, so the list has to outlive the popup; the test
    // waits for the popup to go before it ends.
    request.OnYesButtonClicked = [&] { answers += "yes"; };
    request.NoButtonText = "Common_021";
    request.OnNoButtonClicked = [&] { answers += "no"; };
    request.ShouldClosePopupWhenNoButtonClicked = false;
    // Not through Open, which would return only once the popup shows; the heights have to be read
    // before that.
    Get<MVK_PanelSignals>().OpenPanel.Dispatch(std::make_shared<MVK_ScrollablePopupVo>(request));
    // Started, and not yet drawn.
    QCoreApplication::processEvents();

    // Each paragraph is as high as its text at the popup's width from the start, which is shown as it came.
    auto* popup = Stage::Get().Window().contentItem()->findChild<shell::OSG_ScrollablePopupView*>();
    ASSERT_TRUE(popup);
    const QList<double> heights = popup->CellSizes();
    ASSERT_EQ(heights.size(), 12);
    EXPECT_GT(heights[0], 0);
    EXPECT_GT(heights[1], 1.5 * heights[0]) << "a paragraph of several lines";
    WaitForPanel("ScrollablePopup");
    // Equal heights before and after showing mean that the text does not jump when it appears.
    EXPECT_EQ(popup->CellSizes(), heights);
    EXPECT_TRUE(Shows("Read all of it."));

    EXPECT_FALSE(IsEnabled("yesButton"));
    // No answers without consent and leaves the popup open, so it can be pressed twice; yes stays
    // disabled until consent is given.
    Press("noButton");
    Press("noButton");
    Press("consentButton");
    Screenshot("ScrollablePopup");
    Press("yesButton");
    WaitUntilGone("ScrollablePopup");
    EXPECT_EQ(answers, QStringList({"no", "no", "yes"}));
}

TEST_F(Popups, ABannerLeadsToItsLink)
{
    StartSignedIn();
    const MVK_IAppModel& model = Get<MVK_IAppModel>();
    MVK_BannerPopupVo request;
    // Needs at least one banner with this tag in the sandbox's configuration, as at(0) does not
    // allow an empty list.
    request.Banner = model.AppConfig.assets.GetBannersByTags(model, {"inapp"}).at(0);
    request.Banner.goToUrl = "https://example.org/offer";
    Open(request);
    // The picture is taken once the loader has gone, so that it shows the banner.
    WaitUntilGone("BannerPopup/loaderObject");
    Screenshot("BannerPopup");

    Press("bannerButton");
    WaitUntilGone("BannerPopup");
    EXPECT_EQ(Machine().OpenedLinks, QStringList{"https://example.org/offer"});
}

} // namespace
} // namespace ostrel::test
