/*
 * Puts the round screen into cases that an ordinary round does not reach and checks the buttons,
 * texts and views that follow. Most cases push a hand-made message to the client while the
 * sandbox's own round runs on beneath, so Round() still gives real numbers to build the next
 * message from. The others start from an odd player name and from a link.
 */
#include "core/model/MVK_IAppModel.h"
#include "e2e/jinsor/JinsorPlayer.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

#include "games/jinsor/bets/JNS_AllBetsView.h"
#include "games/jinsor/graph/JNS_GraphView.h"
#include "games/jinsor/graph/JNS_TimerView.h"
#include "games/jinsor/history/JNS_RoundHistoryView.h"

namespace ostrel::test {
namespace {

using namespace jinsor;
using JinsorEdges = JinsorPlayer;

TEST_F(JinsorEdges, AWindowOpenedWithinTheSecondAfterAnotherEndedStaysOpen)
{
    // With the fixture's 6 seconds the countdown could not stand above 20 below; of 30, about 27
    // are left after the steps.
    sandbox.Control("jinsorSetup", {{"windowSeconds", 30}});
    ScriptRounds({1.3});
    OpenGame();
    WaitForNextRound();
    // A window that has ended already: the round screen hears of its end a second later.
    sandbox.Push("Jinsor", "roundStarted", {{"roundNo", 9001}, {"roundStartTime", "0"}});
    // Shorter than the second's delay, so the next window opens while the end of this one is still
    // to be reported.
    Step(0.4);
    EXPECT_FALSE(IsShown("timerView/countdownGroup"));
    sandbox.Push("Jinsor", "roundStarted", {{"roundNo", 9002}, {"roundStartTime", Round()["deadline"]}});
    // Runs past the moment when the first window's end is reported, 1 second after its push; a
    // step below 0.6 would prove nothing.
    Step(2);
    EXPECT_GT(Find<JNS_TimerView>("timerView").GetTimeout(), 20);
    EXPECT_TRUE(IsShown("betButton"));
    EXPECT_FALSE(Shows(Translated("JNS_Gameplay_015")));
    Bet(20);
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_013")); });

    // Without a second window, the first one's end closes the bets for the flight.
    sandbox.Push("Jinsor", "roundStarted", {{"roundNo", 9003}, {"roundStartTime", "0"}});
    Step(1.5);
    EXPECT_TRUE(Shows(Translated("JNS_Gameplay_015")));
    EXPECT_FALSE(IsShown("betButton"));
}

TEST_F(JinsorEdges, NamesAndSeedsAreShownAsTheyStand)
{
    // Markup and an ampersand would vanish or change in a label that read them as rich text. The
    // cut to 12 characters leaves "<b>Raj</b> &".
    const QString name = "<b>Raj</b> & co";
    sandbox.SetProfile({{"username", name}});
    ScriptRounds({1.3, 1.3});
    OpenGame();
    WaitForNextRound();
    Bet(20);
    WaitUntil([&] { return Find<JNS_AllBetsView>("allBetsView").myBetCellView->isVisible(); });
    EXPECT_EQ(Text("myBetCellView/nameText"), QString(name).left(12));

    // The round's details list the player as well.
    WaitForNextRound();
    Step(1);
    // Cell 0 holds the newest crashed round, which is the one with the bet, as the round now
    // running has no cell.
    Press(Find<JNS_RoundHistoryView>("roundHistoryView").CellViews()[0]->infoButton);
    WaitForPanel(JNS_PanelConstants::JNS_PopupNames::ROUND_HISTORY_INFO_POPUP);
    EXPECT_TRUE(Shows(QString(name).left(12)));
}

TEST_F(JinsorEdges, APlayingRecordWithoutTheOwnBetStillOpensCashOut)
{
    sandbox.Control("jinsorSetup", {{"windowSeconds", 3}});
    ScriptRounds({1.3, 5});
    OpenGame();
    WaitForNextRound();
    WaitForPhase("flying");
    Step(1.5);
    // With no bet placed and an empty player list, playerState is the one sign of a stake.
    // Cash-out has to follow it, while the pinned row stays hidden for want of a record.
    sandbox.Push("Jinsor", "reconnectGame",
                 {{"roundNo", Round()["roundNo"]},
                  {"isReconnected", true},
                  {"multiplierValue", Round()["multiplier"]},
                  {"timeout", "0"},
                  {"playerState", "playing"},
                  {"players", Json::Array()}});
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    WaitFor("cashoutButton");
    EXPECT_FALSE(Find<JNS_AllBetsView>("allBetsView").myBetCellView->isVisible());
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_FALSE(IsShown("betButton"));
}

TEST_F(JinsorEdges, ACrashOutOfRangeEndsTheRoundWhereTheGraphWas)
{
    ScriptRounds({8, 8});
    OpenGame();
    WaitForNextRound();
    Bet(20);
    WaitForMultiplier(1.2);
    const auto& graph = Find<JNS_GraphView>("graphView");
    // The graph may not jump to this value. It had reached 1.2 before the push and the scripted
    // flight ends at 8, so a value between them shows that it stopped where it was.
    sandbox.Push("Jinsor", "crash", {{"value", 1e9}});
    Step(0.3);
    EXPECT_GE(graph.MultiplierValue, 1.2f);
    EXPECT_LT(graph.MultiplierValue, 8);
    EXPECT_TRUE(IsShown("closeButton"));
    EXPECT_TRUE(IsShown("betButton"));
    EXPECT_FALSE(IsShown("cashoutButton"));
}

TEST_F(JinsorEdges, ALinkIntoTheGameEndsItsReplayOnTheRoundScreen)
{
    StartSignedIn();
    OpenLink("osg://Jinsor/Anywhere");
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    Step(0.5);
    // Else the rest of the link would hold every later one, and the shell's way back into the round.
    auto& appModel = Get<MVK_IAppModel>();
    EXPECT_TRUE(appModel.CanDeeplink);
    EXPECT_FALSE(appModel.DeeplinkingCoroutine);
}

} // namespace
} // namespace ostrel::test
