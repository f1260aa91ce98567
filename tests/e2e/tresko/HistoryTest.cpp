#include "e2e/tresko/TreskoPlayer.h"

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoHistory = TreskoPlayer;

TEST_F(TreskoHistory, AFinishedGameLeavesItsStackInTheWalletAndItsRoundsInTheGameHistory)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}, {"bonus", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 2}, {"pace", 0.3}});
    JoinTable("pvp-1");
    PlayToTheEnd();
    Press("homeButton");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    Step(1);
    // The wallet shows what the server holds once the stack is back in it.
    const Json wallet = sandbox.Profile()["wallet"];
    const double balance = wallet["main"].AsText().toDouble() + wallet["win"].AsText().toDouble();
    EXPECT_NE(balance, 500);
    EXPECT_TRUE(Shows(Rupees(balance)));

    Press("headerView/backButton");
    WaitForPanel("HomeScreen");
    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press("option1");
    WaitFor("TRO_GameHistoryCellView");
    Step(0.5);
    Screenshot("GameHistoryPopup-tresko");

    // The table's row opens its rounds as the server kept them: both players, the own as "You", the cards shown.
    Press("TRO_GameHistoryCellView");
    WaitForPanel(TRO_PopupNames::ROUND_HISTORY_POPUP);
    WaitFor("TRO_RoundHistoryCellView");
    Step(0.5);
    const QStringList names = Texts("TRO_RoundHistoryPlayerView/nameText");
    EXPECT_GE(names.size(), 2);
    EXPECT_TRUE(names.contains(Translated("RoundHistory_018")));
    EXPECT_TRUE(Shows("RoundHistory_010"));
    Screenshot(TRO_PopupNames::ROUND_HISTORY_POPUP);
    Press(TRO_PopupNames::ROUND_HISTORY_POPUP + "/closeButton");
    WaitUntilGone(TRO_PopupNames::ROUND_HISTORY_POPUP);

    // A session that has run out meanwhile leads to the sign-in.
    sandbox.Intercept("GET /history/tresko/*", {.status = 401, .times = 1});
    Press("TRO_GameHistoryCellView");
    WaitFor("Confirmation_016");
    Press("Confirmation_014");
    WaitForPanel("LoginScreen");
}

} // namespace
} // namespace ostrel::test
