/*
 * Tests the lobby of the game: the table types with their prizes, the choice of a pawn, joining by
 * a tap or a link, and the ways back out of a search. Whether a table was really joined is read
 * from the joinTable messages that the sandbox counted, and which one from the last message's
 * tableTypeId. Changes to wallet or profile are followed by leaving and opening the lobby again
 * before their effect is checked.
 */
#include "core/model/MVK_IAppModel.h"
#include "driver/Finder.h"
#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;
using SnakesAndLaddersLobby = SnakesAndLaddersPlayer;

TEST_F(SnakesAndLaddersLobby, ListsTheTableTypesWithTheirPrizesAndJoinsATappedOne)
{
    OpenLobby();
    // The text for a count of zero, which is what the lobby shows until the server has told it a
    // number.
    const QString nobody = Translated("Home_011") + " 0";
    WaitUntil([&] { return Text("onlineCountText") != nobody; });
    // The server tells the count only now and then: a lobby that opens again shows the last one at once.
    Press("headerView/backButton");
    WaitForPanel("HomeScreen");
    OpenLobby();
    // Checked without waiting, since waiting would also accept a count that arrives later.
    EXPECT_NE(Text("onlineCountText"), nobody);
    QQuickItem& free = TableCell("snl-4-0");
    EXPECT_EQ(PartText(free, "joinAmountText"), Translated("Lobby_004"));
    EXPECT_EQ(PartText(free, "fromWinAmountText"), Rupees(2));
    EXPECT_EQ(PartText(free, "numberOfPlayersText"), "2 - 4");
    QQuickItem& two = TableCell("snl-2-5");
    EXPECT_EQ(PartText(two, "joinAmountText"), Translated("Lobby_005") + "  " + Rupees(5));
    // Prizes are nine tenths of the stakes: two players at 5 stake 10 and the winner gets 9.
    EXPECT_EQ(PartText(two, "fromWinAmountText"), Rupees(9));
    EXPECT_FALSE(two.property("toWinAmountText").value<QQuickItem*>()->isVisible()) << "one prize at two seats";
    QQuickItem& four = TableCell("snl-4-10");
    // The prize depends on how many join: two at 10 play for 18, four for 36.
    EXPECT_EQ(PartText(four, "fromWinAmountText"), Rupees(18));
    EXPECT_EQ(PartText(four, "toWinAmountText"), Rupees(36));

    PressTable("snl-2-5");
    WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return sandbox.Count("SnakesAndLadders joinTable") == 1; });
    EXPECT_EQ(sandbox.Last("SnakesAndLadders joinTable").body["tableTypeId"].AsText(), "snl-2-5");
}

TEST_F(SnakesAndLaddersLobby, ThePawnColourChosenInTheLobbyIsTheOwnAtTheTable)
{
    // Bots come and the game starts after a second each, so the own turn is reached soon.
    SetUpTables({{"botsAfter", 1}, {"startSeconds", 1}});
    OpenLobby();
    Press("selectPawnButton");
    WaitForPanel(SNL_PopupNames::PAWN_SELECTION_POPUP);
    Press("Pawn_506");
    Step(0.5);
    Screenshot(SNL_PopupNames::PAWN_SELECTION_POPUP);
    Press("okayButton");
    WaitUntilGone(SNL_PopupNames::PAWN_SELECTION_POPUP);
    // The choice is kept in the persistent data, and both the lobby and the table must show the
    // pawn that belongs to it.
    EXPECT_EQ(Get<MVK_IAppModel>().PersistentData.selectedPawnId, 3);
    const QString shown = Find<Picture>(SNL_ScreenNames::LOBBY_SCREEN + "/selectedPawnImage").Source().toString();
    EXPECT_TRUE(shown.endsWith("pawn-green.svg")) << shown.toStdString();

    PressTable("snl-4-10");
    WaitUntil([this] { return CanRoll(); }, 30);
    // The own player is the first in playersView; all that is checked is the picture of the first
    // pawn.
    const QString own = Find<SNL_GameplayScreenView>(SNL_ScreenNames::GAMEPLAY_SCREEN)
                            .playersView[0]
                            ->pawns[0]
                            ->pawnImage->Source()
                            .toString();
    EXPECT_TRUE(own.endsWith("pawn-green.svg")) << own.toStdString();
}

TEST_F(SnakesAndLaddersLobby, AUsedUpFreeTableJoinsNothingAndALinkJoinsItsAmount)
{
    OpenLobby();
    // Must be set before the lobby is opened again, so that the new lobby works with the changed
    // profile.
    sandbox.Intercept("GET /users/me", {.patch = Json{{"isProActive", true}, {"isFreeGameAvailable", false}}});
    Press("headerView/backButton");
    OpenLobby();
    QQuickItem& free = TableCell("snl-2-0");
    EXPECT_TRUE(Shows(Translated("Lobby_502")));
    // The join button stays in its place at half opacity; the press below shows that it does
    // nothing.
    EXPECT_DOUBLE_EQ(free.property("joinButtonImage").value<QQuickItem*>()->opacity(), 0.5);
    Screenshot(SNL_ScreenNames::LOBBY_SCREEN + "-usedUp");
    PressTable("snl-2-0");
    // A second is left for a join to go out, as a count of 0 straight after the press would prove
    // little.
    Step(1);
    EXPECT_EQ(sandbox.Count("SnakesAndLadders joinTable"), 0);

    OpenLink("osg://SnakesAndLadders/Join=25");
    WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
    WaitUntil([this] { return sandbox.Count("SnakesAndLadders joinTable") == 1; });
    // The link names only the amount, 25, and leads to the table for two at that amount.
    EXPECT_EQ(sandbox.Last("SnakesAndLadders joinTable").body["tableTypeId"].AsText(), "snl-2-25");
}

TEST_F(SnakesAndLaddersLobby, TooLittleBalanceAsksForMoneyAndARunOutSearchMayBeTriedAgainOrLeft)
{
    SetUpTables({{"matchingSeconds", 3}});
    // 50 is less than the fee of 100, so the press must end in the popup before anything is sent.
    sandbox.SetWallet({{"main", 50}, {"win", 0}});
    OpenLobby();
    PressTable("snl-2-100");
    WaitForPanel(SNL_PopupNames::LOW_BALANCE_POPUP);
    Step(0.6);
    Screenshot(SNL_PopupNames::LOW_BALANCE_POPUP);
    EXPECT_EQ(sandbox.Count("SnakesAndLadders joinTable"), 0);
    Press(SNL_PopupNames::LOW_BALANCE_POPUP + "/closeButton");

    // With the other parts at 0 the balance is exactly 500, the sum looked for at the end.
    sandbox.SetWallet({{"main", 500}, {"win", 0}, {"bonus", 0}});
    Press("headerView/backButton");
    OpenLobby();
    // No bot ever comes to this table.
    PressTable("snl-2-100");
    WaitForPanel(SNL_PopupNames::CONFIRMATION_POPUP, 10);
    EXPECT_TRUE(Shows(Translated("Confirmation_064")));
    Screenshot(SNL_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    // The first search and the new one make two joins, both for the same table type.
    WaitUntil([this] { return sandbox.Count("SnakesAndLadders joinTable") == 2; });
    EXPECT_EQ(sandbox.Last("SnakesAndLadders joinTable").body["tableTypeId"].AsText(), "snl-2-100");
    WaitForPanel(SNL_PopupNames::CONFIRMATION_POPUP, 10);
    Press("Common_015");
    WaitForPanel(SNL_ScreenNames::LOBBY_SCREEN);
    // Two searches that found nobody have cost nothing: the full 500 is back.
    EXPECT_TRUE(Shows(Rupees(500)));
}

TEST_F(SnakesAndLaddersLobby, AWaitingTableCanBeQuitWithItsFeeBack)
{
    // The balance equals the fee of 100 exactly, and that is enough to join.
    sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
    OpenLobby();
    PressTable("snl-2-100");
    WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
    WaitFor("SNL_MatchingView/backButton");
    Step(0.5);
    Screenshot(SNL_ScreenNames::GAMEPLAY_SCREEN + "-waiting");
    Press("SNL_MatchingView/backButton");
    WaitForPanel(SNL_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    WaitForPanel(SNL_ScreenNames::LOBBY_SCREEN);
    // The table is left by a message of its own, sent once after the question is confirmed.
    EXPECT_EQ(sandbox.Count("SnakesAndLadders leaveWaitingTable"), 1);
    EXPECT_TRUE(Shows(Rupees(100)));
}

} // namespace
} // namespace ostrel::test
