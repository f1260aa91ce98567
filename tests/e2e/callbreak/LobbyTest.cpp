/*
 * Drives the lobby from its list of tables to the join that a tap or a link sends, and to the
 * cases in which no join may be sent: a session too short, free games used up, too little balance.
 * The sandbox supplies config, profile and pushed events, and its count of joinTable requests
 * tells whether a tap got through. Config or profile changes made while the lobby is open are
 * followed by leaving and opening it again.
 */
#include "core/auth/MVK_IAuthService.h"
#include "core/model/MVK_IAppModel.h"
#include "driver/Finder.h"
#include "e2e/callbreak/CallbreakPlayer.h"
#include "games/callbreak/lobby/TKO_TableCellView.h"

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;
using CallbreakLobby = CallbreakPlayer;

TEST_F(CallbreakLobby, ListsTheTableTypesWithTheServersCountsAndJoinsATappedOne)
{
    sandbox.SetConfig({{"onlineUsersCount", Json{{"isUserCountEnabled", true}, {"totalUserCountOffset", -5}}}},
                      "Callbreak");
    // A player whose free games are counted sees those left of the day's.
    sandbox.SetProfile({{"isProActive", true}, {"isFreeGameAvailable", true}, {"availableFreeGameCount", 3}});
    OpenLobby();
    QQuickItem& free = TableCell("callbreak-0");
    EXPECT_EQ(PartText(free, "joinAmountText"), Translated("Lobby_004"));
    EXPECT_TRUE(Shows(Translated("Lobby_501") + " 3/5"));
    QQuickItem& paid = TableCell("callbreak-5");
    EXPECT_EQ(PartText(paid, "joinAmountText"), Translated("Lobby_005") + "  " + Rupees(5));
    EXPECT_TRUE(PartText(paid, "winAmountText").startsWith(Rupees(18)));
    EXPECT_TRUE(PartText(paid, "numberOfRoundsText").startsWith("1\n"));

    // The counts come with "allUserCount" and show at the next refresh; a negative offset leaves the tables alone.
    sandbox.Push("Callbreak", "userCount", {{"tableTypeId", "callbreak-5"}, {"userCount", "77"}});
    // A table type that the lobby does not list: its count must not end up on callbreak-5, which
    // is read after both pushes.
    sandbox.Push("Callbreak", "userCount", {{"tableTypeId", "unknown"}, {"userCount", "9"}});
    Step(2.1);
    // The count as pushed, 77 and not 72: the offset of -5 is for the total only.
    EXPECT_EQ(static_cast<games::TableCellView&>(TableCell("callbreak-5")).OnlinePlayers(), 77);
    sandbox.Push("Callbreak", "onlineUserCountRes", {{"count", 120}});
    // The pushed 120 with the offset of -5 gives 115. It is read without a step, unlike the
    // tables' counts, which wait for their refresh.
    EXPECT_EQ(Text("onlineCountText"), Translated("Home_011") + " 115");
    Screenshot(TKO_ScreenNames::LOBBY_SCREEN);

    PressTable("callbreak-5");
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") == 1; });
    EXPECT_EQ(sandbox.Last("Callbreak joinTable").body["tableTypeId"].AsText(), "callbreak-5");

    // The server tells the count only now and then: the lobby that a table leaves for keeps the last one.
    Press(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT + "/backButton");
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
    // No count was pushed since the 120, so the 115 can only come from what the app kept while the
    // table was open.
    EXPECT_EQ(Text("onlineCountText"), Translated("Home_011") + " 115");

    PressTable("callbreak-0");
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    // The sandbox counts on from the first table's join, so the second join makes 2.
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") == 2; });
    EXPECT_EQ(sandbox.Last("Callbreak joinTable").body["tableTypeId"].AsText(), "callbreak-0");
}

TEST_F(CallbreakLobby, ATapOnceTheSessionHasRunOutSignsOutAndJoinsNothing)
{
    OpenLobby();
    // Looked up only so that the tables are listed before the token is changed under them.
    TableCell("callbreak-5");
    // A table wants two hours of the session left: this one has a few seconds more.
    const QString token = sandbox.Control("token", sandbox.Player({{"seconds", 2 * 3600 + 5}})).AsText();
    Get<MVK_IAuthService>().SetAuthToken(token);
    // Makes sure that the new token starts out valid; otherwise the tap would be turned away for
    // another reason than the time gone by.
    ASSERT_TRUE(Get<MVK_IAuthService>().IsTokenValid());
    // The token had 7205 seconds, so after ten about 7195 are left, just under the two hours of
    // 7200. Time alone brings no dialog; the tap does.
    Step(10);
    EXPECT_FALSE(Shows(Translated("Confirmation_016")));

    PressTable("callbreak-5");
    WaitFor("Confirmation_016");
    // Leaves a join sent in spite of the dialog time to be counted.
    Step(1);
    EXPECT_EQ(sandbox.Count("Callbreak joinTable"), 0);
    EXPECT_EQ(Panels().count(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT), 0);
    Press("Confirmation_014");
    WaitForPanel("LoginScreen");
}

TEST_F(CallbreakLobby, AUsedUpFreeTableCountsDownToMidnightAndJoinsNothing)
{
    OpenLobby();
    // The patch changes only answers given from now on, so the lobby is left and opened again to
    // show the used-up state.
    sandbox.Intercept("GET /users/me", {.patch = Json{{"isProActive", true}, {"isFreeGameAvailable", false}}});
    Press("headerView/backButton");
    OpenLobby();
    QQuickItem& free = TableCell("callbreak-0");
    EXPECT_TRUE(Shows(Translated("Lobby_502")));
    // The button is dimmed but still there, so the press below tests that a tap on it is refused.
    EXPECT_DOUBLE_EQ(free.property("joinButtonImage").value<QQuickItem*>()->opacity(), 0.5);
    Screenshot(TKO_ScreenNames::LOBBY_SCREEN + "-usedUp");
    PressTable("callbreak-0");
    Step(1);
    EXPECT_EQ(sandbox.Count("Callbreak joinTable"), 0);
}

TEST_F(CallbreakLobby, ALinkJoinsTheTableOfItsExactAmount)
{
    OpenLobby();
    // With the table already listed, the first link cannot fail merely for want of tables.
    TableCell("callbreak-10");
    // As a number 10.0 equals 10, yet it must open nothing: the link's amount has to be written as
    // the table's is.
    OpenLink("osg://Callbreak/Join=10.0");
    Step(1);
    EXPECT_EQ(Panels().count(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT), 0);
    OpenLink("osg://Callbreak/Join=10");
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") == 1; });
    EXPECT_EQ(sandbox.Last("Callbreak joinTable").body["tableTypeId"].AsText(), "callbreak-10");
}

TEST_F(CallbreakLobby, ShowsTheEmptyLookWithoutTablesAndTheMaintenanceDialogWhenClosed)
{
    sandbox.SetConfig({{"tables", Json::Array()}}, "Callbreak");
    OpenLobby();
    WaitFor("Lobby_503");
    Screenshot(TKO_ScreenNames::LOBBY_SCREEN + "-empty");

    // Changed while the lobby is open, so the lobby has to be opened anew for the dialog to come.
    sandbox.SetConfig({{"underMaintenance", true}}, "Callbreak");
    Press("headerView/backButton");
    OpenLobby();
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP);
    EXPECT_TRUE(Shows(Translated("Confirmation_083")));
}

TEST_F(CallbreakLobby, TooLittleBalanceAsksForMoneyAndARunOutSearchMayBeTriedAgain)
{
    // The search runs out after 3 seconds, well within the 10 that the waits for the question
    // allow.
    SetUpTables({{"timings", Json{{"matching", 3}}}});
    OpenLobby();
    PressTable("callbreak-1000");
    WaitForPanel(TKO_PopupNames::LOW_BALANCE_POPUP);
    Step(0.6);
    Screenshot(TKO_PopupNames::LOW_BALANCE_POPUP);
    // The balance is checked before anything is sent: the server hears of no join.
    EXPECT_EQ(sandbox.Count("Callbreak joinTable"), 0);
    Press(TKO_PopupNames::LOW_BALANCE_POPUP + "/closeButton");

    // No bot ever comes to this table.
    PressTable("callbreak-200");
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP, 10);
    EXPECT_TRUE(Shows(Translated("Confirmation_064")));
    // With no table, the ends that any table's events bring are skipped, and the question stays.
    Json lines = Json::Array();
    Json players = Json::Array();
    // Both payloads are filled in for four players, so that the events are skipped for want of a
    // table and not for want of content.
    for (const QString id : {"PL1", "PL2", "PL3", "PL4"}) {
        lines.Append({{"playerId", id}, {"name", id}, {"scores", Json::Array({"2"})}, {"totalScore", "2"}});
        players.Append({{"playerId", id}, {"name", id}, {"totalScore", "2"}, {"winAmount", "36"}, {"isWinner", true}});
    }
    sandbox.Push("Callbreak", "scoreboardRes", {{"tableId", "OTHER"}, {"scoreboard", lines}});
    sandbox.Push("Callbreak", "gameEnded", {{"tableId", "OTHER"}, {"players", players}});
    Step(3);
    EXPECT_TRUE(Shows(Translated("Confirmation_064")));
    EXPECT_FALSE(Panels().contains(TKO_PopupNames::SCOREBOARD_POPUP_PORTRAIT));
    EXPECT_FALSE(Panels().contains(TKO_PopupNames::RESULT_POPUP_PORTRAIT));
    // One line for each of the two events pushed, which shows that both arrived and were skipped.
    EXPECT_EQ(Log().filter("No current table: the event is skipped").size(), 2);
    // This answer searches again at the same table type, hence the second join for callbreak-200.
    // The other answer, Common_015 below, gives up and goes back to the lobby.
    Press("Common_014");
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") == 2; });
    EXPECT_EQ(sandbox.Last("Callbreak joinTable").body["tableTypeId"].AsText(), "callbreak-200");
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP, 10);
    Press("Common_015");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
}

} // namespace
} // namespace ostrel::test
