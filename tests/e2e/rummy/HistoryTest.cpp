/*
 * Plays one stacked rummy round to a win, then follows its money and its record through the
 * application. Settings, deck and wallet are given to the sandbox before the lobby opens, so that
 * the round is dealt from them. After the result, the balance on screen is compared with the
 * sandbox's profile, and the round is looked up again in the account's game history.
 */
#include "e2e/rummy/RummyPlayer.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "games/rummy/table/MYO_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace rummy;
using namespace MYO_PanelConstants;
using RummyHistory = RummyPlayer;

TEST_F(RummyHistory, AWonRoundPaysTheWalletAndShowsInTheGameHistory)
{
    SetUpTwoSeats({{"declare", 2}, {"result", 30}});
    StackDeck(WinningDeck());
    sandbox.SetWallet({{"main", 100}, {"win", 0}});
    OpenLobby();
    PressTable("point-2-0.1");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    // The others' cards show on their seat's card.
    WaitUntil([this] { return Get<MYO_ITableModel>().Seats.size() == 2; }, 60);
    Press(Screen().PlayerSeats()[1]->InfoButtton.Get());
    WaitForPanel(MYO_PopupNames::PLAYER_INFO_POPUP);
    Step(0.6);
    Screenshot(MYO_PopupNames::PLAYER_INFO_POPUP);
    Press(MYO_PopupNames::PLAYER_INFO_POPUP + "/closeButton");
    WaitUntilGone(MYO_PopupNames::PLAYER_INFO_POPUP);

    DeclareTheWinningHand();
    // The popup alone is not enough: the sandbox must have ended the round too before its wallet
    // is read.
    WaitUntil([this] { return HasResult() && Table()["status"].AsText() == "roundEnded"; }, 30);
    Step(1);
    // The wallet shows what the server holds after the round.
    const Json wallet = sandbox.Profile()["wallet"];
    // Both amounts are read as text and added up. The wallet began at 100 + 0, so a sum above 100
    // means that the win was paid.
    const double balance = wallet["main"].AsText().toDouble() + wallet["win"].AsText().toDouble();
    EXPECT_GT(balance, 100);
    EXPECT_TRUE(Shows(Rupees(balance)));

    Press(MYO_PopupNames::RESULT_POPUP + "/backButton");
    WaitForPanel(MYO_ScreenNames::LOBBY_SCREEN);
    Press("headerView/backButton");
    WaitForPanel("HomeScreen");
    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press("option5");
    WaitFor("MYO_GameHistoryCellView");
    Step(0.5);
    Screenshot("GameHistoryPopup-rummy");

    // The table's row opens its rounds as the server kept them: both players, the own one as "You" with the
    // winner's tag.
    Press("MYO_GameHistoryCellView");
    WaitForPanel(MYO_PopupNames::ROUND_HISTORY_POPUP);
    WaitFor("MYO_RoundHistoryCellView");
    Step(0.5);
    const QStringList names = Texts("MYO_RoundHistoryPlayerView/nameText");
    // One name for each seat. The own row carries the translated label, so the player's username
    // must not turn up among them.
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains(Translated("RoundHistory_018")));
    EXPECT_FALSE(names.contains(sandbox.Profile()["username"].AsText()));
    EXPECT_TRUE(Shows("RoundHistory_010"));
    EXPECT_TRUE(Shows(Rupees(100)));
    Screenshot(MYO_PopupNames::ROUND_HISTORY_POPUP);
    Press(MYO_PopupNames::ROUND_HISTORY_POPUP + "/closeButton");
    WaitUntilGone(MYO_PopupNames::ROUND_HISTORY_POPUP);
}

} // namespace
} // namespace ostrel::test
