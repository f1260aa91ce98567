/*
 * Tests the time between asking for a table and getting a match. SearchAlone keeps the bots away
 * so that the search stays open. The tests then push server events, replace answers, cut the
 * connection or let time run out, and check which screen follows. Counting "Ludo joinTable" shows
 * whether a search was resumed or a table was asked for anew, and IsMatching shows whether the
 * application still takes itself to be searching.
 */
#include "e2e/ludo/LudoPlayer.h"

#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "platform/routines/Clock.h"
#include "platform/text/Format.h"

namespace ostrel::test {
namespace {

using namespace ludo;
using testing::ElementsAre;

class LudoSearch : public LudoPlayer {
protected:
    // Has to outlast a whole search, as some tests wait for it to run out.
    static constexpr double SearchPatience = 45;

    // The bots are held back before the row is pressed, since the press begins the search. Returns
    // with the waiting screen open and no opponent found.
    void SearchAlone(const QString& tableTypeId)
    {
        SetUpTables({{"botsAfter", 1000}});
        OpenLobby();
        PressTable(tableTypeId);
        WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN);
    }
};

TEST_F(LudoSearch, ShowsWhoHasJoinedAndCanBeLeft)
{
    SearchAlone("classic-4-25");
    // Carries the player's real id, so the screen can tell this entry from the other one.
    const Json me{{"name", "Me"}, {"userId", sandbox.Profile()["userId"]}};
    const Json other{{"name", "<b>Asha</b> Kulkarni"}, {"avatarIndex", 4}, {"userId", "other"}};
    sandbox.Push("Ludo", "usersJoinedTable", {{"usernames", Json::Array({me, other})}});
    Step(1);
    // Of "<b>Asha</b> Kulkarni" the part before the space is shown, with its markup as plain
    // characters.
    EXPECT_EQ(Text("users[1]"), "<b>Asha</b>");
    Screenshot(KDO_ScreenNames::JOINWAITING_SCREEN);

    Press("backButton");
    Press("noButton");
    // Answering no keeps the search and sends nothing.
    EXPECT_EQ(sandbox.Count("Ludo leaveWaitingTable"), 0);
    Press("backButton");
    Press("yesButton");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
    EXPECT_FALSE(Get<KDO_IGameplayModel>().IsMatching());
}

TEST_F(LudoSearch, TimesOutIntoTryAgain)
{
    SearchAlone("classic-2-100");
    Step(1);
    Screenshot(KDO_ScreenNames::JOINWAITING_SCREEN + "-two");
    WaitFor("Confirmation_064", SearchPatience);
    EXPECT_EQ(sandbox.Count("Ludo checkIfJoined"), 2);
    EXPECT_FALSE(Get<KDO_IGameplayModel>().IsMatching());

    // Set before the press, so that the second search does find opponents and becomes a match.
    SetUpTables({{"botsAfter", 3}});
    Press("yesButton");
    EXPECT_TRUE(Get<KDO_IGameplayModel>().IsMatching());
    WaitForMatch();
    // One for the search that ran out and one for trying again.
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 2);
}

TEST_F(LudoSearch, ARefusalIsShownAsItComesAndLeadsToTheLobby)
{
    // Must be in place before SearchAlone, which sends the request.
    sandbox.Intercept("Ludo joinTable", {.status = 400, .message = "<b>Closed</b>"});
    SearchAlone("classic-2-10");
    WaitFor("messageText");
    EXPECT_EQ(Text("messageText"), "<b>Closed</b>");
    Press("yesButton");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
}

TEST_F(LudoSearch, AHighFeeLeadsToOtherSearchesAndJoinsAtTheChosenStake)
{
    // Enough for the stakes of 150 and 50 below, but not for 1000.
    sandbox.SetWallet({{"main", 300}, {"win", 0}});
    SearchAlone("classic-2-200");
    // Reckoned from the application's clock, so the entries are still open when the list is shown.
    const QString timeout = ToIsoTime(Clock::Get().UtcNow().addSecs(60));
    const auto entry = [&](const char* type, const char* fee) {
        return Json{{"type", type}, {"joinFee", fee}, {"timeout", timeout}};
    };
    // Of these five, the quick table at 77 and the unknown game "snakes" are not listed. The other
    // three keep the order in which they came.
    const Json entries = Json::Array({entry("classic", "1000"), entry("quick", "77"), entry("furious4", "150"),
                                      entry("snakes", "10"), entry("quick", "50")});
    sandbox.Intercept("Ludo matchingTables", {.body = entries});
    WaitForPanel(KDO_ScreenNames::ON_GOING_SEARCH_SCREEN, SearchPatience);
    WaitFor("KDO_OngoingGameItemView");
    EXPECT_THAT(Texts("betAmount"), ElementsAre(Rupees(150), Rupees(1000), Rupees(50)));
    EXPECT_THAT(Texts("KDO_OngoingGameItemView/type"),
                ElementsAre(Translated("KDO_Lobby_003"), Translated("KDO_Lobby_001"), Translated("KDO_Lobby_002")));
    Screenshot(KDO_ScreenNames::ON_GOING_SEARCH_SCREEN);

    // The second entry costs 1000, more than the wallet holds, so a message comes up and no table
    // is joined. The third, at 50, is then taken.
    Press("activeMatchList[1]/playButton");
    WaitFor("KDO_OngoingSearch_502");
    Press("yesButton");
    Press("activeMatchList[2]/playButton");
    WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN);
    EXPECT_EQ(sandbox.Last("Ludo joinTable").body["tableTypeId"].AsText(), "quick-2-50");
    // Two stakes of 50 make 100, of which 90 are won.
    EXPECT_EQ(Text("winningAmount"), Rupees(90));
    // Joining a table ends the subscription to the list, once.
    EXPECT_EQ(sandbox.Count("Ludo unsubscribeMatchingTableList"), 1);
}

TEST_F(LudoSearch, AResumedSearchShowsTheServersStakeAndAsksForNoTable)
{
    OpenLobby();
    WaitFor("KDO_LobbyTableCellView");
    // The end of the search is reckoned at the moment of the push; a negative number gives one
    // that has already passed.
    const auto resume = [&](int secondsLeft) {
        sandbox.Push("Ludo", "reconnectedWaiting",
                     {{"timeout", ToIsoTime(Clock::Get().UtcNow().addSecs(secondsLeft))},
                      {"type", "quick"},
                      {"winningAmount", "72"},
                      {"betAmount", "20"},
                      {"roomSize", 4}});
        Step(1);
    };
    // A search that ended ten seconds ago is not resumed, so the lobby stays.
    resume(-10);
    EXPECT_TRUE(IsShown("KDO_LobbyTableCellView"));

    resume(20);
    WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN);
    EXPECT_EQ(Text("winningAmount"), Rupees(72));
    EXPECT_EQ(Text("betAmount"), Rupees(20));
    EXPECT_TRUE(Text("searchTimerText").startsWith("00:2"));
    // The player already waits at the server, so resuming must not ask for a table.
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 0);

    // No table type is known that trying again could ask for.
    WaitFor("Confirmation_064", SearchPatience);
    Press("yesButton");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 0);
}

TEST_F(LudoSearch, OutlivesACutAndARestartWithoutJoiningTwice)
{
    SearchAlone("classic-4-25");
    Step(2);
    sandbox.Drop("Ludo");
    // Time for the connection to come back by itself.
    Step(6);
    WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN);
    EXPECT_TRUE(Get<KDO_IGameplayModel>().IsMatching());

    Kill();
    Start();
    WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN);
    // After the restart both amounts are there again: the stake of 25, and 90 of the 100 that four
    // such stakes make.
    EXPECT_EQ(Text("betAmount"), Rupees(25));
    EXPECT_EQ(Text("winningAmount"), Rupees(90));
    // Neither the cut nor the restart may ask for a second table.
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 1);

    Press("backButton");
    Press("yesButton");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
}

TEST_F(LudoSearch, ARefusedLeaveKeepsTheSearchAndCanBeAskedAgain)
{
    SearchAlone("classic-2-10");
    // The server answers the leave with a status of false, so the application must go on
    // searching.
    sandbox.Intercept("Ludo leaveWaitingTableRes", {.body = Json{{"status", false}}});
    Press("backButton");
    Press("yesButton");
    Step(1);
    EXPECT_TRUE(Get<KDO_IGameplayModel>().IsMatching());

    Press("backButton");
    Press("yesButton");
    // The refusal must not block a later attempt: each yes sends a request of its own.
    EXPECT_EQ(sandbox.Count("Ludo leaveWaitingTable"), 2);
}

} // namespace
} // namespace ostrel::test
