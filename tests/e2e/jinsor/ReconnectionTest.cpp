/*
 * Breaks the player's link to a round by a cut connection or a killed application, and checks that
 * the screen comes back as the round stands, without sending a bet or cash-out twice. The tests
 * compare connection counts to tell the new connection from the old, then wait for the panel and
 * step a little before they look. The last test covers the lobby's ways home, by balance and by
 * maintenance.
 */
#include "e2e/jinsor/JinsorPlayer.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"

#include "games/jinsor/bets/JNS_AllBetsView.h"
#include "games/jinsor/footer/JNS_FooterView.h"
#include "games/jinsor/graph/JNS_TimerView.h"
#include "ui/theme/Theme.h"

namespace ostrel::test {
namespace {

using namespace jinsor;
using JinsorReconnection = JinsorPlayer;

TEST_F(JinsorReconnection, ACutConnectionShowsTheRoundAgainInTheWindowAndInTheFlight)
{
    ScriptRounds({1.3});
    OpenGame();
    // Replaces the script while the opening round runs, so the next one flies to 2.5. The bot
    // stakes 70 and leaves at 1.1, which pays 77.
    ScriptRounds({2.5}, Json::Array({Json{{"amount", 70}, {"after", 0.5}, {"cashoutAt", 1.1}}}));
    WaitForNextRound();
    Bet(30);
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_013")); });
    Step(1);

    // In the window: the countdown, the pinned bet, and a panel that waits for the flight.
    sandbox.Drop("Jinsor");
    // The game's opening made the first connection. Waiting for the panel alone could be met by
    // the screen from before the cut.
    WaitUntil([&] { return sandbox.Count("Jinsor connect") >= 2; });
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    Step(0.2);
    // A pointer, as the view is looked up again after the next cut and a reference could not be
    // moved to it.
    auto* bets = &Find<JNS_AllBetsView>("allBetsView");
    // The player and the bot.
    EXPECT_EQ(bets->GetTotalPlayerCount(), 2);
    EXPECT_TRUE(bets->myBetCellView->isVisible());
    EXPECT_GT(Find<JNS_TimerView>("timerView").GetTimeout(), 0);
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_FALSE(IsShown("betButton"));
    EXPECT_FALSE(IsShown("cashoutButton"));

    // In the flight, after the bot's cash-out: cash-out is open, and the bot's row is green at once.
    WaitForMultiplier(1.3);
    sandbox.Drop("Jinsor");
    WaitUntil([&] { return sandbox.Count("Jinsor connect") >= 3; });
    WaitFor("cashoutButton");
    bets = &Find<JNS_AllBetsView>("allBetsView");
    // The bot alone: the player's own bet stands in the pinned cell, not among the records.
    ASSERT_EQ(bets->Records().size(), 1);
    EXPECT_DOUBLE_EQ(bets->Records()[0]->cashoutAmount, 77);
    EXPECT_TRUE(Shows(Rupees(77)));
    Press("cashoutButton");
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_016")); });
    // The sandbox's answer gives the amount, since it depends on the moment the press lands.
    const double paid = sandbox.Sent("Jinsor cashoutRes").last().body["amount"].AsDouble();

    // Killed and started again after the cash-out, it goes back into the round, which shows the paid bet.
    Kill();
    // Nothing presses the game's button here: the stake in the round has to bring the player back
    // by itself.
    Start();
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    Step(0.2);
    EXPECT_TRUE(Shows(Translated("JNS_Gameplay_016")));
    EXPECT_TRUE(Shows(Rupees(paid)));
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_FALSE(IsShown("cashoutButton"));
    Screenshot(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN + "-restored");
}

TEST_F(JinsorReconnection, AKillInTheWindowAndACutAfterACashOutGoBackIntoTheRound)
{
    // Twice the fixture's window, to leave time for the restart before the flight.
    sandbox.Control("jinsorSetup", {{"windowSeconds", 12}});
    ScriptRounds({1.3});
    OpenGame();
    ScriptRounds({2.5});
    WaitForNextRound();
    Bet(30);
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_013")); });

    // Started again in the window: the countdown runs and the bet waits for the flight.
    Kill();
    Start();
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    Step(0.2);
    // Stops the test if the restart outlasted the window, as the checks below hold for an open
    // window.
    ASSERT_EQ(Round()["phase"].AsText(), "window");
    auto* bets = &Find<JNS_AllBetsView>("allBetsView");
    EXPECT_TRUE(bets->myBetCellView->isVisible());
    EXPECT_TRUE(Shows(Rupees(30)));
    EXPECT_GT(Find<JNS_TimerView>("timerView").GetTimeout(), 0);
    EXPECT_TRUE(Shows(Translated("JNS_Gameplay_013")));
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_FALSE(IsShown("betButton"));
    // The bet on the screen was restored, not sent again.
    EXPECT_EQ(sandbox.Count("Jinsor bet"), 1);

    WaitFor("cashoutButton");
    WaitForMultiplier(1.2);
    Press("cashoutButton");
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_016")); });
    const double paid = sandbox.Sent("Jinsor cashoutRes").last().body["amount"].AsDouble();

    // Cut after the cash-out: the round comes back paid, with no second cash-out.
    const int connections = sandbox.Count("Jinsor connect");
    sandbox.Drop("Jinsor");
    WaitUntil([&] { return sandbox.Count("Jinsor connect") > connections; });
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    Step(0.2);
    // The flight goes to 2.5 and the cash-out came soon after 1.2, which leaves room for the cut
    // and the return.
    ASSERT_EQ(Round()["phase"].AsText(), "flying");
    bets = &Find<JNS_AllBetsView>("allBetsView");
    EXPECT_TRUE(Shows(Translated("JNS_Gameplay_016")));
    EXPECT_TRUE(Shows(Rupees(paid)));
    EXPECT_FALSE(IsShown("cashoutButton"));
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_TRUE(bets->myBetCellView->highlightImage->isVisible());
    EXPECT_EQ(bets->myBetCellView->highlightImage->property("tone").value<QColor>(),
              JNS_AllBetsCellView::CashedOutTone);
    // The crash must not repaint a paid bet as a lost one, so the tone is checked again after it.
    WaitForPhase("crashed");
    Step(0.5);
    EXPECT_EQ(bets->myBetCellView->highlightImage->property("tone").value<QColor>(),
              JNS_AllBetsCellView::CashedOutTone);
    EXPECT_EQ(sandbox.Count("Jinsor cashoutReq"), 1);
}

TEST_F(JinsorReconnection, AWatcherWithoutABetWaitsForTheNextWindowAndCanBetThen)
{
    // A high crash keeps the flight going through the kill, the restart and the way back in.
    ScriptRounds({3});
    OpenGame();
    WaitForPhase("flying");
    Kill();
    Start();
    // With no stake in the round the application stays at home, and the player opens the game by
    // hand.
    WaitForPanel("HomeScreen");
    Press("Jinsor/gameButton");
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([&] { return Shows(Translated("JNS_Gameplay_015")); });
    EXPECT_FALSE(IsShown("betButton"));
    EXPECT_TRUE(IsShown("closeButton"));
    WaitForNextRound();
    Bet(20);
    WaitUntil([&] { return sandbox.Count("Jinsor bet") == 1; });
}

TEST_F(JinsorReconnection, TheLobbyLeadsHomeWhenTheBalanceIsBelowOneOrTheGameIsUnderMaintenance)
{
    // Main and win make 0.9, just under the limit of one. The bonus of 100 would lift the balance
    // over it if it counted.
    sandbox.SetWallet({{"main", 0.5}, {"win", 0.4}, {"bonus", 100}});
    StartSignedIn();
    // Holding the configuration keeps the lobby up long enough to be looked at; Restore() lets it
    // go on. It holds one request, so the second visit is not delayed.
    sandbox.Intercept("GET /config/jinsor.json", {.hold = true, .times = 1});
    Press("Jinsor/gameButton");
    WaitForPanel(JNS_PanelConstants::JNS_ScreenNames::LOBBY_SCREEN);
    Step(0.5);
    Screenshot(JNS_PanelConstants::JNS_ScreenNames::LOBBY_SCREEN);
    sandbox.Restore();
    WaitForPanel(JNS_PanelConstants::JNS_PopupNames::CONFIRMATION_POPUP);
    EXPECT_TRUE(Shows(Translated("Confirmation_116")));
    Screenshot(JNS_PanelConstants::JNS_PopupNames::CONFIRMATION_POPUP);
    Press("Common_003");
    WaitForPanel("HomeScreen");

    // The count must be the same at the end: maintenance turns the player away before the game
    // connects.
    const int connections = sandbox.Count("Jinsor connect");
    // Enough to play with, so that the balance cannot be what sends the player home this time.
    sandbox.SetWallet({{"main", 50}});
    sandbox.SetConfig({{"underMaintenance", true}}, "Jinsor");
    Press("Jinsor/gameButton");
    WaitForPanel(JNS_PanelConstants::JNS_PopupNames::CONFIRMATION_POPUP);
    EXPECT_TRUE(Shows(Translated("Confirmation_083")));
    Press("Common_003");
    WaitForPanel("HomeScreen");
    EXPECT_EQ(sandbox.Count("Jinsor connect"), connections);
}

} // namespace
} // namespace ostrel::test
