/*
 * Drives the lobby from its table cells to the join request, and holds what the screen shows
 * against what the sandbox has counted. The tests differ in what they prepare first: the wallet,
 * the player's profile or the length of the search. That state is set before the lobby opens, or
 * the lobby is left and opened again to take it in. Request counts run on through a test, so an
 * expected number includes the joins made earlier in it.
 */
#include "driver/Finder.h"
#include "e2e/handcricket/HandCricketPlayer.h"
#include "games/handcricket/lobby/HC_TableCellView.h"

namespace ostrel::test {
namespace {

using namespace handcricket;
using namespace HC_PanelConstants;
using HandCricketLobby = HandCricketPlayer;

TEST_F(HandCricketLobby, ListsTheTableTypesAndJoinsATappedOne)
{
    OpenLobby();
    QQuickItem& free = TableCell("hc-0");
    EXPECT_EQ(PartText(free, "joinAmountText"), Translated("Lobby_004"));
    EXPECT_EQ(PartText(free, "winAmountText"), Rupees(2));
    QQuickItem& paid = TableCell("hc-10");
    EXPECT_EQ(PartText(paid, "joinAmountText"), Translated("Lobby_005") + "  " + Rupees(10));
    // Two players at 10 each pay in 20, and the cell offers 18 of it.
    EXPECT_EQ(PartText(paid, "winAmountText"), Rupees(18));
    EXPECT_EQ(PartText(paid, "wicketsCountText"), "3");
    EXPECT_EQ(PartText(paid, "numberOfPlayersText"), "2");

    // A developer's key, which a release build does not have.
    PressKey(Qt::Key_F);
    Step();
    EXPECT_EQ(sandbox.Count("HandCricket flushRedis"), 1);

    PressTable("hc-10");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    // The screen may open before the join has reached the sandbox, so the last join is read once
    // one has been counted.
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 1; });
    EXPECT_EQ(sandbox.Last("HandCricket joinTable").body["tableTypeId"].AsText(), "hc-10");
}

TEST_F(HandCricketLobby, AUsedUpFreeTableJoinsNothingAndALinkJoinsItsAmount)
{
    OpenLobby();
    sandbox.Intercept("GET /users/me", {.patch = Json{{"isProActive", true}, {"isFreeGameAvailable", false}}});
    // The lobby on screen was filled before the profile was patched; leaving it and opening it
    // again shows the free game as used up.
    Press("headerView/backButton");
    OpenLobby();
    QQuickItem& free = TableCell("hc-0");
    EXPECT_TRUE(Shows(Translated("Lobby_502")));
    EXPECT_DOUBLE_EQ(free.property("joinButtonImage").value<QQuickItem*>()->opacity(), 0.5);
    Screenshot(HC_ScreenNames::LOBBY_SCREEN + "-usedUp");
    PressTable("hc-0");
    // Time for a join to arrive, had the tap sent one; a count taken at once could be 0 either
    // way.
    Step(1);
    EXPECT_EQ(sandbox.Count("HandCricket joinTable"), 0);

    OpenLink("osg://HandCricket/Join=25");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 1; });
    EXPECT_EQ(sandbox.Last("HandCricket joinTable").body["tableTypeId"].AsText(), "hc-25");
}

TEST_F(HandCricketLobby, TooLittleBalanceAsksForMoneyAndARunOutSearchMayBeTriedAgain)
{
    SetUpTables({{"matchingSeconds", 3}});
    sandbox.SetWallet({{"main", 50}, {"win", 0}});
    OpenLobby();
    PressTable("hc-100");
    WaitForPanel(HC_PopupNames::LOW_BALANCE_POPUP);
    Step(0.6);
    Screenshot(HC_PopupNames::LOW_BALANCE_POPUP);
    EXPECT_EQ(sandbox.Count("HandCricket joinTable"), 0);
    Press(HC_PopupNames::LOW_BALANCE_POPUP + "/closeButton");

    sandbox.SetWallet({{"main", 500}});
    Press("headerView/backButton");
    OpenLobby();
    // No bot ever comes to this table.
    PressTable("hc-100");
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP, 10);
    EXPECT_TRUE(Shows(Translated("Confirmation_064")));
    Screenshot(HC_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    // One join from the search that ran out and one from trying again; the tap with too little
    // balance added none.
    WaitUntil([this] { return sandbox.Count("HandCricket joinTable") == 2; });
    EXPECT_EQ(sandbox.Last("HandCricket joinTable").body["tableTypeId"].AsText(), "hc-100");
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP, 10);
    Press("Common_015");
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
}

TEST_F(HandCricketLobby, AWaitingTableCanBeQuitWithItsFeeBack)
{
    sandbox.SetWallet({{"main", 100}});
    OpenLobby();
    PressTable("hc-100");
    WaitForPanel(HC_ScreenNames::GAMEPLAY_SCREEN);
    WaitFor("HC_MatchingView/backButton");
    Press("HC_MatchingView/backButton");
    WaitForPanel(HC_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    WaitForPanel(HC_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("HandCricket leaveWaitingTable"), 1);
    // The fee takes the whole 100, so the balance would read 0 without the refund.
    EXPECT_TRUE(Shows(Rupees(100)));
}

} // namespace
} // namespace ostrel::test
