/*
 * Plays matches from the lobby to the result and holds the screen against the sandbox's table on
 * the way. Table() gives the sandbox's state, while Text, Shows and the view objects give the
 * application's. The loops pick when PickableRuns() is not empty and otherwise wait, since a match
 * moves on by its own clock between balls. One test plays freely and then again, one scripts the
 * bot's picks for an exact score, one ends the match by a control to follow the money, and one
 * plays a free table.
 */
#include "e2e/handcricket/HandCricketPlayer.h"
#include "games/handcricket/seats/HC_PlayerView.h"
#include "games/handcricket/table/HC_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;

using HandCricketGame = HandCricketPlayer;

TEST_F(HandCricketGame, PlaysTwoInningsAsTheSandboxHasThemAndThenAgainByButtonAndByCountdown)
{
    SetUpTables({{"botsAfter", 1}, {"batsFirst", "PL1"}, {"pace", 0.5}});
    // Three matches are joined at 10 each, so 100 covers the fees even if the first two are lost.
    sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
    OpenLobby();
    Screenshot(HC_ScreenNames::LOBBY_SCREEN);
    PressTable("hc-10");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN + "-matching");

    WaitFor("HC_TossEventView", 10);
    Step(1.5);
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN + "-toss");
    EXPECT_TRUE(Shows(Translated("HC_Gameplay_502")));
    // The count to the innings' start reads "1 second" at its last second.
    WaitUntil([this] { return bool(IsShown("HC_MatchingView/Common_501")); }, 30);
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    EXPECT_TRUE(Text("inningsAndTargetScoreText").startsWith(Translated("HC_Gameplay_014")));
    EXPECT_EQ(Text("ballsLeftText"), "6");
    EXPECT_EQ(Text("wicketsLeftText"), "3");
    Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN);

    // A ball of the second innings with its hands open, under the target.
    const auto hasResult = [this] { return Panels().contains(HC_PopupNames::RESULT_POPUP); };
    // The balls played in the second innings. During the first it gives -1, so that the first's
    // balls do not end the loop below; 0 means that the second has begun without a ball.
    const auto secondInningsBalls = [this] {
        const Json table = Table();
        return table["innings"].AsInt() == 2 ? int(table["balls"].Items().size()) : -1;
    };
    while (secondInningsBalls() < 1 && !hasResult()) {
        WaitUntil([&] { return hasResult() || secondInningsBalls() >= 1 || !PickableRuns().isEmpty(); }, 30);
        if (!PickableRuns().isEmpty()) {
            ExpectTheSandboxsTable();
            Pick();
        }
        Step();
    }
    // The match can be over by now: after a first innings of 0 the target is 1, and a single
    // scoring ball reaches it.
    if (!hasResult()) {
        Step(0.6);
        Screenshot(HC_ScreenNames::GAMEPLAY_SCREEN + "-innings2");
        EXPECT_TRUE(Text("inningsAndTargetScoreText").startsWith(Translated("HC_Gameplay_013")));
    }
    PlayToTheResult(true);
    Step(1);
    Screenshot(HC_PopupNames::RESULT_POPUP);
    const Json table = Table();
    EXPECT_EQ(table["status"].AsText(), "finished");
    EXPECT_EQ(table["innings"].AsInt(), 2);
    // A tie puts both seats among the winners, so it expects the winner's text as well.
    const bool won = table["winners"].Items().contains(Json(table["mySeat"].AsText()));
    EXPECT_TRUE(Shows(Translated(won ? "HC_Result_501" : "HC_Result_502")));

    // Both innings' balls went out as the part that the player had in each.
    EXPECT_GT(sandbox.Count("HandCricket bat"), 0);
    EXPECT_GT(sandbox.Count("HandCricket bowl"), 0);

    Press(HC_PopupNames::RESULT_POPUP + "/playAgainButton");
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 2; });
    EXPECT_EQ(sandbox.Last("HandCricket joinTable").body["tableTypeId"].AsText(), "hc-10");
    PlayToTheResult();
    // Nobody presses: the countdown plays again.
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 3; }, 60);
    EXPECT_EQ(sandbox.Last("HandCricket joinTable").body["tableTypeId"].AsText(), "hc-10");
}

TEST_F(HandCricketGame, EachBallShowsBothHandsItsTimerAnOutOrASixAndTheSecondInningsItsTarget)
{
    SetUpTables({{"botsAfter", 1}, {"batsFirst", "PL1"}, {"pace", 0.5}, {"turnSeconds", 20}, {"readSeconds", 2}});
    // The bot bowls 1 against the player's six, then the player's own 2: a six, then an out.
    sandbox.Control("hcPicks", {{"bots", Json::Array({1, 2})}});
    OpenLobby();
    PressTable("hc-10");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    // The scripted picks give a six and then an out on the player's own score only with the player
    // batting, so the test stops here if the seats are the other way round.
    ASSERT_EQ(Table()["batting"].AsText(), Table()["mySeat"].AsText());
    auto& screen = Find<HC_GameplayScreenView>(HC_ScreenNames::GAMEPLAY_SCREEN);
    HC_PlayerView& mine = *screen.playersView[0];
    HC_PlayerView& theirs = *screen.playersView[1];
    // Reads the runs that a seat's hand shows; 0 is the closed hand.
    const auto hand = [](HC_PlayerView& seat) { return seat.handImage->property("runs").toInt(); };

    // The ball's clock starts near its full time and runs down while the ball is open.
    const int firstSecond = Text("turnTimerText").toInt();
    EXPECT_GE(firstSecond, 17);
    EXPECT_LE(firstSecond, 20);
    Step(2);
    EXPECT_LT(Text("turnTimerText").toInt(), firstSecond);

    ASSERT_TRUE(Pick(6));
    WaitUntil([&] { return screen.confettiParticles->IsPlaying(); }, 10);
    // Pick takes the first runs allowed when 6 may not be picked, so the request has to show that
    // a 6 really went out.
    EXPECT_EQ(sandbox.Last("HandCricket bat").body["runs"].AsInt(), 6);
    EXPECT_EQ(hand(mine), 6);
    EXPECT_EQ(hand(theirs), 1);
    EXPECT_FALSE(screen.outObject->isVisible());
    // Runs, then wickets. The picks 6 and 1 differ, so the 6 counts and no wicket falls.
    EXPECT_EQ(mine.scoreText->PlainText(), "6-0");

    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    EXPECT_EQ(hand(mine), 0) << "a new ball closes the hands";
    ASSERT_TRUE(Pick(2));
    WaitUntil([&] { return screen.outObject->isVisible(); }, 10);
    EXPECT_EQ(hand(mine), 2);
    EXPECT_EQ(hand(theirs), 2);
    // Equal picks of 2 take a wicket and add no runs, so 6-0 becomes 6-1.
    EXPECT_EQ(mine.scoreText->PlainText(), "6-1");
    // The table's wickets are the innings' allowance, not what is left: 3 less the one that fell
    // shows 2.
    EXPECT_EQ(Text("wicketsLeftText"), QString::number(Table()["wickets"].AsInt() - 1));

    // The rest of the first innings, up to the second's first ball.
    while (Table()["innings"].AsInt() < 2 || PickableRuns().isEmpty()) {
        WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
        // The innings may have changed during the wait. The second innings' first ball is then
        // left open, as the target and the timer are checked while it waits for a pick.
        if (Table()["innings"].AsInt() < 2)
            Pick();
        Step();
    }
    // The heading's text ends in a blank, before the number.
    const QString target = Translated("HC_Gameplay_013") + " " + QString::number(Table()["target"].AsInt());
    EXPECT_EQ(Text("targetScoreText"), target);
    EXPECT_EQ(Text("inningsAndTargetScoreText"), target);
    EXPECT_TRUE(screen.timerObject->isVisible());
    // A first innings of 6 would set a target of 7.
    EXPECT_EQ(Table()["target"].AsInt(), Table()["scores"][Table()["mySeat"].AsText()]["score"].AsInt() + 1);
}

TEST_F(HandCricketGame, TheBalanceAndTheGameHistoryShowTheResult)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
    OpenLobby();
    const QString nobodyOnline = Translated("Home_011") + " 0";
    // The text may be empty before a count has come, or show 0 online; past both, it holds a count
    // that the check after the match can look for.
    WaitUntil([&] { return !Text("onlineCountText").isEmpty() && Text("onlineCountText") != nobodyOnline; }, 20);
    PressTable("hc-25");
    WaitUntil([this] { return !PickableRuns().isEmpty(); }, 30);
    sandbox.Control("hcFinish", {{"won", true}});
    WaitForPanel(HC_PopupNames::RESULT_POPUP);
    EXPECT_TRUE(Shows(Translated("HC_Result_501")));
    Press(HC_PopupNames::RESULT_POPUP + "/feedbackButton");
    WaitForPanel(HC_PopupNames::FEEDBACK_POPUP);
    Screenshot(HC_PopupNames::FEEDBACK_POPUP);
    Press(HC_PopupNames::FEEDBACK_POPUP + "/closeButton");
    WaitUntilGone(HC_PopupNames::FEEDBACK_POPUP);
    Press(HC_PopupNames::RESULT_POPUP + "/homeButton");
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
    // The fee of 25 leaves 75, and the prize of 45 makes it 120.
    EXPECT_TRUE(Shows(Rupees(100 - 25 + 45)));
    // The next count comes only some seconds later; until then the last one stands.
    Step(0.5);
    EXPECT_NE(Text("onlineCountText"), nobodyOnline);
    Press("headerView/backButton");
    WaitForPanel("HomeScreen");

    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press(Translated("Game_009"));
    WaitFor("HC_GameHistoryCellView");
    Step(0.5);
    Screenshot("GameHistoryPopup-handcricket");
    EXPECT_TRUE(Shows(Rupees(25)));
    EXPECT_TRUE(Shows(Rupees(45)));
}

TEST_F(HandCricketGame, AFreeTablePlaysBothInningsForItsPrizeWithoutAFee)
{
    SetUpTables({{"botsAfter", 1}, {"pace", 0.5}});
    sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
    OpenLobby();
    PressTable("hc-0");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 1; });
    EXPECT_EQ(sandbox.Last("HandCricket joinTable").body["tableTypeId"].AsText(), "hc-0");
    PlayToTheResult(true);

    const Json table = Table();
    EXPECT_EQ(table["status"].AsText(), "finished");
    EXPECT_EQ(table["innings"].AsInt(), 2);
    const auto winners = table["winners"].Items();
    const bool won = winners.contains(Json(table["mySeat"].AsText()));
    // A tie shares the prize of 2 rupees.
    const double prize = won ? 2.0 / double(winners.size()) : 0;
    Press(HC_PopupNames::RESULT_POPUP + "/homeButton");
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
    // A win alone shows 102, a tie 101 and a loss the unchanged 100.
    EXPECT_TRUE(Shows(Rupees(100 + prize))) << "no fee taken, and the prize paid to a winner";
}

} // namespace
} // namespace ostrel::test
