/*
 * Checks the rummy lobby from the list of tables to the ways out of a table that never starts a
 * round. Each test sets the sandbox up, presses a table as the player would, and then compares
 * what the screen says with the requests that the sandbox has counted. Those counts are what tells
 * a leave that was sent from one that only closed the screen.
 */
#include "driver/Finder.h"
#include "e2e/rummy/RummyPlayer.h"
#include "games/common/tablelobby/TableCellView.h"
#include "games/rummy/model/MYO_IGameModel.h"

namespace ostrel::test {
namespace {

using namespace rummy;
using namespace MYO_PanelConstants;
using RummyLobby = RummyPlayer;

TEST_F(RummyLobby, ListsEachTableTypeWithFeePointValueSeatsAndPlayersOnline)
{
    // The offset belongs to the total only: the 120 pushed below reads as 130, while the 41 of a
    // single table stays 41.
    sandbox.SetConfig({{"onlineUsersCount", Json{{"isUserCountEnabled", true}, {"totalUserCountOffset", 10}}}},
                      "Rummy");
    OpenLobby();
    // 80 x 0.05 = 4, shown as "₹ 4.00". The cell is read out before another is looked for, since
    // the list recycles its cells and this one may come to show a different table.
    QQuickItem& pair = TableCell("point-2-0.05");
    // The fee is what 80 points cost.
    EXPECT_EQ(PartText(pair, "entryFeeText"), Translated("Lobby_005") + "  " + Rupees(4));
    EXPECT_EQ(PartText(pair, "pointValueText"), "₹ 0.05");
    EXPECT_EQ(PartText(pair, "numberOfPlayersText"), "2");
    // 80 x 10 = 800, shown as "₹ 800.00".
    QQuickItem& six = TableCell("point-6-10");
    EXPECT_EQ(PartText(six, "entryFeeText"), Translated("Lobby_005") + "  " + Rupees(800));
    EXPECT_EQ(PartText(six, "numberOfPlayersText"), "2 - 6");
    // Every point value in one form, as the server sends it.
    EXPECT_EQ(PartText(TableCell("point-2-0.1"), "pointValueText"), "₹ 0.10");
    EXPECT_EQ(PartText(TableCell("point-6-10"), "pointValueText"), "₹ 10.00");

    // The count goes out as text, and the cell has to hold it as a number.
    sandbox.Push("Rummy", "userCount", {{"tableTypeId", "point-6-10"}, {"userCount", "41"}});
    Step(2.1);
    EXPECT_EQ(static_cast<games::TableCellView&>(TableCell("point-6-10")).OnlinePlayers(), 41);
    // The count first, then its caption, shown in a cell that the list has recycled too.
    QQuickItem* online = TableCell("point-6-10").property("numberOfOnlinePlayersText").value<QQuickItem*>();
    EXPECT_EQ(OwnText(online), "41 " + Translated("Home_011"));
    EXPECT_TRUE(online->isVisible());
    sandbox.Push("Rummy", "onlineUserCountRes", {{"count", 120}});
    EXPECT_EQ(Text("onlineCountText"), Translated("Home_011") + " 130");
    Screenshot(MYO_ScreenNames::LOBBY_SCREEN);

    // A link never joins a Rummy table.
    OpenLink("osg://Rummy/Join=4");
    Step(1);
    EXPECT_EQ(sandbox.Count("Rummy joinTable"), 0);
}

TEST_F(RummyLobby, TooLittleBalanceAsksForMoneyAndARunOutSearchMayBeTriedAgainOrLeft)
{
    // A short search, so that it runs out well within the waits of 10 below, and does so twice.
    SetUpTables({{"matching", 2}});
    OpenLobby();
    PressTable("point-6-10");
    WaitForPanel(MYO_PopupNames::LOW_BALANCE_POPUP);
    Step(0.6);
    Screenshot(MYO_PopupNames::LOW_BALANCE_POPUP);
    // The balance is checked before anything is sent: the popup comes without a join request.
    EXPECT_EQ(sandbox.Count("Rummy joinTable"), 0);
    Press(MYO_PopupNames::LOW_BALANCE_POPUP + "/closeButton");

    // No bot ever comes to this table.
    PressTable("point-2-0.25");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    Step(0.5);
    // The search counts down to its deadline.
    const QStringList texts = Texts(MYO_ScreenNames::GAMEPLAY_SCREEN);
    EXPECT_TRUE(texts.join('\n').contains(Translated("MYO_Gameplay_012") + "\n2 " + Translated("MYO_Gameplay_015")))
        << texts.join(" | ").toStdString();
    WaitForPanel(MYO_PopupNames::CONFIRMATION_POPUP, 10);
    EXPECT_TRUE(Shows(Translated("Confirmation_064")));
    Step(0.6);
    Screenshot(MYO_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    // The first join came from pressing the table, the second from trying again.
    WaitUntil([this] { return sandbox.Count("Rummy joinTable") == 2; });
    EXPECT_EQ(sandbox.Last("Rummy joinTable").body["tableTypeId"].AsText(), "point-2-0.25");
    WaitForPanel(MYO_PopupNames::CONFIRMATION_POPUP, 10);
    Press("Common_015");
    WaitForPanel(MYO_ScreenNames::LOBBY_SCREEN);
    // Left by choice: no notice follows.
    Step(1);
    EXPECT_FALSE(Panels().contains(MYO_PopupNames::CONFIRMATION_POPUP));
}

TEST_F(RummyLobby, LeavingWhileMatchingSendsTheWaitingLeaveAndReturnsToTheLobby)
{
    // Long enough that the search does not run out before the player leaves it.
    SetUpTables({{"matching", 30}});
    OpenLobby();
    PressTable("point-2-0.25");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    // Leaving is only asked about and sent once a table has been given; without one, the back
    // button just closes the screen, as the refused join below shows.
    WaitUntil([this] { return Get<MYO_IGameModel>().CurrentTable.has_value(); });
    Step(0.5);
    Screenshot(MYO_ScreenNames::GAMEPLAY_SCREEN + "-searching");
    Press(MYO_ScreenNames::GAMEPLAY_SCREEN + "/backButton");
    WaitForPanel(MYO_PopupNames::CONFIRMATION_POPUP);
    // The no button leaves; while waiting it reads as a plain no.
    EXPECT_TRUE(Shows(Translated("Common_014")));
    Screenshot(MYO_PopupNames::CONFIRMATION_POPUP + "-leave");
    Press("Common_014");
    WaitForPanel(MYO_ScreenNames::LOBBY_SCREEN);
    // A table still waiting for players has a leave request of its own, and the one for a running
    // table must not go out with it.
    EXPECT_EQ(sandbox.Count("Rummy leaveWaitingTable"), 1);
    EXPECT_EQ(sandbox.Count("Rummy leaveTable"), 0);
}

TEST_F(RummyLobby, ARefusedJoinSaysWhyAndTheBackButtonClosesTheTableAtOnce)
{
    OpenLobby();
    // Switched on only after the lobby is open, so that the join itself is what gets refused.
    sandbox.Control("rummyMaintenance", {{"status", true}});
    PressTable("point-2-0.25");
    WaitForPanel(MYO_ScreenNames::GAMEPLAY_SCREEN);
    WaitForPanel(MYO_PopupNames::CONFIRMATION_POPUP);
    EXPECT_TRUE(Shows("Rummy is under maintenance"));
    Screenshot(MYO_PopupNames::CONFIRMATION_POPUP + "-refused");
    Press(MYO_PopupNames::CONFIRMATION_POPUP + "/yesButton");
    WaitUntilGone(MYO_PopupNames::CONFIRMATION_POPUP);
    // No table came: nothing is asked and nothing is sent.
    Press(MYO_ScreenNames::GAMEPLAY_SCREEN + "/backButton");
    WaitForPanel(MYO_ScreenNames::LOBBY_SCREEN);
    Step(1);
    // Neither count can be negative, so a sum of 0 means that neither kind of leave was sent.
    EXPECT_EQ(sandbox.Count("Rummy leaveWaitingTable") + sandbox.Count("Rummy leaveTable"), 0);
    EXPECT_FALSE(Panels().contains(MYO_PopupNames::CONFIRMATION_POPUP));
    sandbox.Control("rummyMaintenance", {{"status", false}});
}

} // namespace
} // namespace ostrel::test
