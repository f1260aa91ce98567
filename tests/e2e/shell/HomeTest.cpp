/*
 * Plays the signed-in home screen end to end: balance, game tiles, banner carousel, footer popups,
 * links and the launch of Ludo. The tests first tell the sandbox what to answer, as its wallet and
 * configuration are to be in place when the application signs in. They then press, drag or let
 * time pass with Step, and check what is shown, what the application model holds or how often the
 * sandbox was asked for the game's bundle. A download is caught midway by holding its answer with
 * Intercept and letting it go with Restore.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/signals/MVK_AppSignals.h"
#include "driver/EndToEnd.h"
#include "shell/carousel/OSG_HeaderBannerView.h"
#include "support/FakeDevice.h"

namespace ostrel::test {
namespace {

const QString LudoBundle = "/assets/bundles/ludo.rcc";
const QString LudoLobby = "KDO_LobbyScreen_Bundle";

class Home : public EndToEnd {
protected:
    // A property that does not exist also reads as 0 here, so it is the checks for 1 and 2 that
    // prove the name right.
    int CurrentBanner() { return Find("OSG_HeaderBannerView").property("currentBannerIndex").toInt(); }

    void ExpectLudoLaunches()
    {
        Press("Ludo/gameButton");
        WaitForPanel(LudoLobby);
    }
};

TEST_F(Home, ShowsTheBalanceTheGamesAndWhoIsOnline)
{
    // The three parts add up to the balance on show: 1200 + 30 + 4.5 = 1234.50.
    sandbox.SetWallet({{"main", 1200}, {"win", 30}, {"bonus", 4.5}});
    sandbox.SetConfig({{"onlineUsersCount", Json{{"totalUserCountOffset", 250}}}});
    StartSignedIn();
    Step(1);
    Screenshot("HomeScreen");
    EXPECT_EQ(Text("walletBalanceText"), "₹ 1,234.50");
    EXPECT_EQ(Texts("OSG_HomeGameCellView/nameText").size(), 8);

    // The configured offset is added to the pushed count: 12 + 250 = 262.
    sandbox.Push(Sandbox::Shell, "onlineUserCountRes", {{"count", 12}});
    EXPECT_EQ(Text("onlineCountText"), Translated("Home_011") + " 262");

    ScrollTo("aigfButton");
    Screenshot("HomeScreen-more");
}

TEST_F(Home, DoesWithoutBannersCountAndTilePictures)
{
    sandbox.SetConfig(
        {{"assets", Json{{"banners", Json::Array()}}}, {"onlineUsersCount", Json{{"isUserCountEnabled", false}}}});
    // The second argument narrows the change to the entry of Ludo; the call before it changes the
    // shell's own configuration.
    sandbox.SetConfig({{"assets", Json{{"banners", Json::Array()}}}}, "Ludo/entry");
    StartSignedIn();
    Step(1);
    EXPECT_FALSE(IsShown("onlineCountObject"));
    // The view is still found without banners: it gives up its height instead of leaving the
    // scene.
    EXPECT_EQ(Find("OSG_HeaderBannerView").height(), 0);

    EXPECT_EQ(Text("Ludo/nameText"), Translated("Game_001"));
    Press("Ludo/gameButton");
    Step(1);
    EXPECT_EQ(sandbox.Count(LudoBundle), 0);
}

TEST_F(Home, TheCarouselTurnsByItselfAndByItsButtons)
{
    StartSignedIn();
    // There are three banners, and both directions wrap: back from index 0 to 2, then by the timer
    // from 2 on to 0.
    Press("previousButton");
    EXPECT_EQ(CurrentBanner(), 2);
    Step(5.1);
    EXPECT_EQ(CurrentBanner(), 0);

    // The second press falls into the slide of the first.
    Press("nextButton");
    Press("nextButton");
    // Two presses have moved the carousel by one banner, from 0 to 1. The timed turn is due more
    // than five seconds after them, so the index is still 1 here and becomes 2 within the next 1.5
    // seconds.
    Step(5);
    EXPECT_EQ(CurrentBanner(), 1);
    Step(1.5);
    EXPECT_EQ(CurrentBanner(), 2);

    Press("OSG_HeaderBannerCellView/button");
    WaitForPanel("ReferAndEarnPopup");
}

TEST_F(Home, OutOfSightTheCarouselMovesOnWithoutSliding)
{
    StartSignedIn();
    Step(1);
    const RecyclingList& strip = *Find<shell::OSG_HeaderBannerView>("OSG_HeaderBannerView").ListScroller;
    // The places that the strip takes in the next six seconds.
    const auto placesIn6Seconds = [&] {
        // The list begins with the place at the start, so one jump gives a size of 2. A slide is
        // met at several places on its way and gives more.
        QList<double> places{strip.ScrollPosition()};
        for (int tenth = 0; tenth < 60; ++tenth) {
            Step(0.1);
            if (strip.ScrollPosition() != places.last())
                places.append(strip.ScrollPosition());
        }
        return places;
    };

    // Six seconds have room for one timed turn, not for two, hence index 1 afterwards.
    ScrollTo("aigfButton");
    EXPECT_EQ(placesIn6Seconds().size(), 2) << "scrolled away: one jump, not a slide";
    EXPECT_EQ(CurrentBanner(), 1);

    // The carousel is brought back into sight first, so that the popup alone is what hides it.
    ScrollTo("previousButton");
    Press("walletButton");
    WaitForPanel("WalletPopup");
    // The wallet's fresh profile builds the strip again, from its first banner.
    const QList<double> underPopup = placesIn6Seconds();
    EXPECT_EQ(underPopup.size(), 2) << "under a popup that fills the screen";
    // This is the place of the second banner, as the strip starts again from the first. Without
    // that new start it would have gone on from banner 1 to a place further along.
    EXPECT_EQ(underPopup.last(), 980 + strip.spacing);

    Press("WalletPopup/closeButton");
    WaitUntilGone("WalletPopup");
    EXPECT_GT(placesIn6Seconds().size(), 2) << "in sight it slides again";
}

/// The strip is drawn apart from the rest of the page, yet stays at its place in it, and a drag on it moves the page.
TEST_F(Home, TheStripMovesWithThePageAndADragOnItScrollsThePage)
{
    StartSignedIn();
    Step(1);
    const auto& carousel = Find<shell::OSG_HeaderBannerView>("OSG_HeaderBannerView");
    // The distance between the two origins in scene coordinates. Scrolling moves both by the same
    // amount, so a strip that lagged behind its page would change it.
    const auto offset = [&] { return carousel.strip->mapToScene({}) - carousel.mapToScene({}); };
    const QPointF atRest = offset();
    const double top = carousel.mapToScene({}).y();

    // The drag begins on the strip itself and goes up, so the page's content must move to a
    // smaller y.
    Drag(carousel.strip.Get(), {0, -400});
    Step(1);
    EXPECT_LT(carousel.mapToScene({}).y(), top - 100) << "the page has moved, by about half the drag in pixels";
    EXPECT_EQ(offset(), atRest);

    ScrollTo("aigfButton");
    EXPECT_EQ(offset(), atRest);
}

TEST_F(Home, InSightTheCarouselSlidesInNoMoreStepsThanTheEyeNeedsAndEndsOnTheBanner)
{
    StartSignedIn();
    Step(1);
    const RecyclingList& strip = *Find<shell::OSG_HeaderBannerView>("OSG_HeaderBannerView").ListScroller;
    QList<double> places{strip.ScrollPosition()};
    int firstMove = -1;
    int lastMove = -1;
    // 360 frames of a sixtieth of a second make six seconds, enough for one turn of the carousel.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step(1.0 / 60);
        if (strip.ScrollPosition() == places.last())
            continue;
        places.append(strip.ScrollPosition());
        // Set at the first move only, while lastMove is overwritten at each one; their difference
        // is the length of the slide in frames.
        firstMove = firstMove < 0 ? frame : firstMove;
        lastMove = frame;
    }
    EXPECT_EQ(CurrentBanner(), 1);
    // The place at the start counts too, so 10 to 17 places are 9 to 16 moves.
    EXPECT_GE(places.size(), 10) << "it glides";
    EXPECT_LE(places.size(), 17) << "but each step draws the whole window";
    EXPECT_TRUE(std::ranges::is_sorted(places));
    // Half a second is 30 frames; three more are allowed.
    EXPECT_LE(lastMove - firstMove, 33) << "within its half second";
    EXPECT_EQ(places.last(), 980 + strip.spacing) << "at rest on the next banner";
}

TEST_F(Home, TheFootersTabsSwitchBetweenTheirPopups)
{
    StartSignedIn();
    Press("profileButton");
    WaitForPanel("ProfilePopup");
    Press("ProfilePopup/leaderboardButton");
    WaitUntilGone("ProfilePopup");
    Press("LeaderboardPopup/homeButton");
    EXPECT_FALSE(IsShown("LeaderboardPopup"));
}

TEST_F(Home, LinksOpenTheFootersPopupsInAnyLetterCase)
{
    StartSignedIn();
    // The first pair names its type for the whole list, as the bare braces after it have none to
    // deduce.
    for (const auto& [word, popup] : {std::pair{"account", "ProfilePopup"},
                                      {"LEADERBOARD", "LeaderboardPopup"},
                                      {"ReferAndEarn", "ReferAndEarnPopup"}}) {
        OpenLink(QString("ostrel://") + word);
        WaitForPanel(popup);
        // Two more seconds give a popup that was opened twice the time to show up in the count.
        Step(2);
        EXPECT_EQ(Panels().count(popup), 1);
    }
}

TEST_F(Home, AGameThatIsComingSoonOnlySaysSo)
{
    sandbox.SetConfig({{"tag", "Coming soon"}}, "Ludo/entry");
    StartSignedIn();
    Press("Ludo/gameButton");
    WaitFor("toast");
    // The press neither marks the game as loaded nor asks for its bundle.
    EXPECT_EQ(Get<MVK_IAppModel>().CurrentLoadedGame, "");
    EXPECT_EQ(sandbox.Count(LudoBundle), 0);
}

TEST_F(Home, ATileDownloadsItsGameOnce)
{
    StartSignedIn();
    // The held answer keeps the launcher on screen long enough to be seen and photographed.
    sandbox.Intercept(LudoBundle, {.hold = true});
    Press("Ludo/gameButton");
    WaitFor("Home_018");
    Screenshot("HomeScreen-launcher");
    sandbox.Restore();
    WaitForPanel(LudoLobby);

    Press("MVK_HeaderView/backButton");
    WaitForPanel("HomeScreen");
    ExpectLudoLaunches();
    // Still one request after two launches: the second one does without a download.
    EXPECT_EQ(sandbox.Count(LudoBundle), 1);
}

TEST_F(Home, ASecondGameDoesNotDisturbTheLaunchUnderWay)
{
    StartSignedIn();
    sandbox.Intercept(LudoBundle, {.hold = true});
    Press("Ludo/gameButton");
    WaitFor("Home_018");

    Get<MVK_AppSignals>().GetDeeplinking.Dispatch("rummy");
    // The model names the game from the start of its launch, while the bundle is still on its way.
    EXPECT_EQ(Get<MVK_IAppModel>().CurrentLoadedGame, "Ludo");
    EXPECT_EQ(Text("gameNameText"), Translated("Game_001"));
    sandbox.Restore();
    WaitForPanel(LudoLobby);
}

TEST_F(Home, ACutDownloadShowsItsProgressAndCanBeRetried)
{
    StartSignedIn();
    // Only the first request is cut, so the retry gets the whole bundle.
    sandbox.Intercept(LudoBundle, {.cut = true, .times = 1});
    Press("Ludo/gameButton");
    WaitForPanel("ConfirmationPopup");
    EXPECT_TRUE(Shows("Confirmation_090"));
    EXPECT_EQ(Text("progressText"), "50% Completed");

    Press("Common_019");
    WaitForPanel(LudoLobby);
}

TEST_F(Home, AFailedLaunchDoesNotHoldUpLaterOnes)
{
    StartSignedIn();
    // The wrong body is sent once. The launch from the tile further down gets the real bundle and
    // shows that the failure left nothing behind that blocks it.
    sandbox.Intercept(LudoBundle, {.body = "not the bundle", .times = 1});
    OpenLink("osg://Ludo/Ludo_Quick");
    WaitFor("Confirmation_096");
    Press("Common_003");
    WaitUntilGone("ConfirmationPopup");
    ExpectLudoLaunches();
}

TEST_F(Home, ALinkThatArrivesDuringSignInWaitsForTheHomeScreen)
{
    RememberSignIn();
    // A player who can be referred is asked about it during sign-in. That dialog holds the sign-in
    // open, so the link surely arrives before the home screen.
    sandbox.SetProfile({{"referral", Json{{"canBeReferred", true}}}});
    Start();
    WaitForPanel("ConfirmationPopup");
    OpenLink("ostrel://Ludo");
    Step(1);
    Press("noButton");
    WaitForPanel(LudoLobby);
}

TEST_F(Home, AGameWithoutABundleForThisVersionOffersTheUpdateThatHasOne)
{
    sandbox.SetConfig({{"assets", Json{{"bundles", Json::Array()}}}}, "Ludo/entry");
    StartSignedIn();
    Press("Ludo/gameButton");
    WaitFor("Home_505");
    WaitForPanel("ConfirmationPopup");
    Screenshot("ConfirmationPopup-noBundle");
    EXPECT_FALSE(IsShown("Confirmation_035")) << "no later version to update to";
    Press("Common_003");
    WaitUntilGone("ConfirmationPopup");
    EXPECT_EQ(Get<MVK_IAppModel>().CurrentLoadedGame, "");
    // The application is ended before the configuration changes, so that the next start reads the
    // new one.
    Quit();

    sandbox.SetConfig({{"versions", Json{{"currentAndroidVersion", "1.0.0, 1.1.0"}, {"currentAndroidCode", "1, 2"}}}});
    Start();
    WaitForPanel("ConfirmationPopup");
    // The later version is already offered at the start and has to be declined to reach the home
    // screen.
    Press("noButton");
    WaitForPanel("HomeScreen");
    Press("Ludo/gameButton");
    WaitFor("Confirmation_035");
    // The last version and the last code together: 1.1.0 and 2.
    EXPECT_TRUE(Shows("1.1.0.2"));
    // The screen that opened the dialog is long gone.
    Step(1);
    Press("Confirmation_035");
    WaitUntil([this] { return !Machine().OpenedLinks.isEmpty(); });
    EXPECT_EQ(Get<MVK_IAppModel>().CurrentLoadedGame, "");
}

} // namespace
} // namespace ostrel::test
