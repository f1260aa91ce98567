/*
 * Covers matches that end in other ways than by their last ball, and what the table screen offers
 * beside the play. The tests seat a bot and enter hc-5. Except for the one that lets its balls run
 * out, they wait until runs can be picked before they act, which shows that an innings is under
 * way. Controls such as hcLeave and hcFinish then change the match in the sandbox, and the panels
 * and counted requests show how the application followed.
 */
#include "e2e/handcricket/HandCricketPlayer.h"
#include "games/handcricket/table/HC_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;
using HandCricketTable = HandCricketPlayer;

TEST_F(HandCricketTable, TheOpponentLeavingEndsTheMatchWithItsResult)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    OpenLobby();
    PressTable("hc-5");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    sandbox.Control("hcLeave");
    WaitForPanel(HC_PopupNames::RESULT_POPUP);
    EXPECT_TRUE(Shows(Translated("HC_Result_501")));
    EXPECT_EQ(Table()["left"].Items().size(), 1);
}

TEST_F(HandCricketTable, QuittingGoesBackToTheLobbyAndAsksForAReviewASecondLater)
{
    sandbox.SetConfig({{"reviews", Json{{"isEnabled", true}, {"frequency", 1}}}});
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    OpenLobby();
    PressTable("hc-5");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    Press(HC_ScreenNames::GAMEPLAY_SCREEN + "/backButton");
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP);
    Screenshot(HC_PopupNames::CONFIRMATION_POPUP + "-quit");
    Press("Common_014");
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("HandCricket leaveTable"), 1);
    // The question about quitting and the one about a review use the same popup, so the first must
    // be gone before the wait below can prove that a second one opened.
    EXPECT_FALSE(Panels().contains(HC_PopupNames::CONFIRMATION_POPUP));
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP, 1.5);
    EXPECT_FALSE(Shows(Translated("Confirmation_115")));
}

TEST_F(HandCricketTable, MissingThreeBallsRemovesThePlayerWithItsPopup)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}, {"turnSeconds", 2}});
    OpenLobby();
    PressTable("hc-5");
    // Three balls of 2 seconds run out unpicked; the rest of the 60 seconds leaves room for the
    // toss and the pauses between balls.
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP, 60);
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
    EXPECT_TRUE(Shows(Translated("Confirmation_115")));
    EXPECT_EQ(sandbox.Count("HandCricket bat") + sandbox.Count("HandCricket bowl"), 0);
}

TEST_F(HandCricketTable, ShowsTheOpponentsChatAndSwitchesSoundAndVibration)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    OpenLobby();
    PressTable("hc-5");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    const QString own = Table()["mySeat"].AsText();
    auto& screen = Find<HC_GameplayScreenView>(HC_ScreenNames::GAMEPLAY_SCREEN);
    // The own seat is at index 0 and the opponent's at 1, whichever of PL1 and PL2 the sandbox
    // gave the player.
    HC_PlayerView& theirs = *screen.playersView[1];
    ChatAndOpenThePanels({
        .own = own,
        .opponent = own == "PL1" ? "PL2" : "PL1",
        .theirBubble = *theirs.messageBubble,
        .theirEmoticons = *theirs.emoticonsView,
        .ownBubble = *screen.playersView[0]->messageBubble,
        .theirProfileButton = theirs.profileInfoButton.Get(),
    });
}

/// The application killed and started again, or else its connection cut, while the match ends.
struct HandCricketAway : HandCricketTable, testing::WithParamInterface<bool> { };

TEST_P(HandCricketAway, AMatchThatEndedWhileThePlayerWasGoneShowsItsResultOnce)
{
    const bool restart = GetParam();
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    OpenLobby();
    PressTable("hc-5");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    if (restart)
        Kill();
    else
        sandbox.Disconnect("HandCricket");
    // The match ends between the cut and the return, so the application can learn of the result
    // only once it is back.
    sandbox.Control("hcFinish", {{"won", false}});
    if (restart)
        Start();
    else
        sandbox.Reconnect("HandCricket");
    WaitForPanel(HC_PopupNames::RESULT_POPUP);
    EXPECT_TRUE(Shows(Translated("HC_Result_502")));

    // Playing again costs a fee, and the player did not see the match end: it waits for a press.
    Step(20);
    EXPECT_TRUE(Panels().contains(HC_PopupNames::RESULT_POPUP));
    EXPECT_EQ(sandbox.Count("HandCricket joinTable"), 1);
    Press(HC_PopupNames::RESULT_POPUP + "/playAgainButton");
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 2; }, 10);
}

// The values false and true name the two runs Cut and Restarted.
INSTANTIATE_TEST_SUITE_P(Ways, HandCricketAway, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Restarted" : "Cut"; });

} // namespace
} // namespace ostrel::test
