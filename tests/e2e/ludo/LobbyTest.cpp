/*
 * Opens the Ludo lobby under various settings, wallets and connection states, and checks what it
 * lists and whether a choice leads to a table. Configuration and wallet are set before the lobby
 * opens, while profile changes need it to open again. The number of join requests tells a refusal
 * from an accepted choice, as a popup alone would not show that nothing was sent. Other tests
 * follow the ways out of the lobby, such as the footer and the way home.
 */
#include "core/model/MVK_IAppModel.h"
#include "e2e/ludo/LudoPlayer.h"
#include "games/common/connection/GameConnection.h"
#include "platform/scene/SceneObject.h"

#include "platform/storage/PreferenceFile.h"

namespace ostrel::test {
namespace {

using namespace ludo;
using testing::ElementsAre;
using LudoLobby = LudoPlayer;

TEST_F(LudoLobby, FiltersTheTablesAndKeepsTheChosenPawn)
{
    sandbox.SetConfig({{"onlineUsersCount", Json{{"totalUserCountOffset", 380}}}}, "Ludo");
    StartSignedIn();
    // A choice that no colour answers to, as a damaged settings file might hold.
    Get<MVK_IAppModel>().PersistentData.selectedPawnId = 7;
    OpenLobby();
    WaitFor("KDO_LobbyTableCellView");
    // The unknown choice 7 has been replaced by the first colour, and the replacement is stored.
    EXPECT_EQ(Get<PreferenceFile>().GetString(KDO_PreferenceKeys::PawnColor), "0");
    sandbox.Push("Ludo", "onlineUserCountRes", {{"count", 120}});
    // The offset from the configuration is added to the server's count: 380 + 120 = 500.
    EXPECT_EQ(Text("onlineCountText"), Translated("Home_011") + " 500");
    Screenshot(KDO_ScreenNames::LOBBY_SCREEN);

    Press("modeTabs/KDO_Lobby_002");
    EXPECT_THAT(Texts("maxWinAmountText"), ElementsAre(Rupees(9), Rupees(72), Rupees(90), Rupees(450)));
    // Four tables show a highest prize, but only one also has a lowest.
    EXPECT_THAT(Texts("minWinAmountText"), ElementsAre(Rupees(36)));

    Press("selectPawnButton");
    WaitForPanel(KDO_PopupNames::PAWN_SELECTION_POPUP);
    Press("Pawn_505");
    Step(0.5);
    Screenshot(KDO_PopupNames::PAWN_SELECTION_POPUP);
    Press("okayButton");
    EXPECT_EQ(Get<PreferenceFile>().GetString(KDO_PreferenceKeys::PawnColor), "2");

    // The server tells the count only now and then: a lobby that opens again keeps the last one.
    Press("KDO_FooterView/homeButton");
    WaitFor("KDO_LobbyTableCellView");
    EXPECT_EQ(Text("onlineCountText"), Translated("Home_011") + " 500");
}

TEST_F(LudoLobby, AConnectionThatComesUpOnlyAtARetryHearsItsGame)
{
    StartSignedIn();
    sandbox.Disconnect("Ludo");
    Press("Ludo/gameButton");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
    WaitFor("ConfirmationPopup/Common_019");

    // Listened to while the connection still tries, as a lobby or a binder does; a retry closes it first.
    struct Holder : Owner, Injectable {
    } holder;
    // The connection gets its services from its holder, so the holder borrows the injector of the
    // lobby on show.
    holder.SetInjector(Find<SceneObject>(KDO_ScreenNames::LOBBY_SCREEN).GetInjector());
    games::GameConnection connection(&holder, MVK_GameIDs::LUDO);
    QStringList heard;
    connection.Listen("news", [&](const MVK_SocketVo& event) { heard.append(event.rawData); });

    // The server is still away, so this retry fails and the question comes back. Only the next
    // one, after Reconnect, succeeds.
    Press("ConfirmationPopup/Common_019");
    WaitFor("ConfirmationPopup/Common_019");
    sandbox.Reconnect("Ludo");
    Press("ConfirmationPopup/Common_019");
    PressTable("classic-2-10");
    WaitForMatch();
    PlayMyTurn();
    sandbox.Push("Ludo", "news", {{"n", 1}});
    Step();
    // Exactly one entry: the listener outlived both retries and was not registered twice.
    EXPECT_THAT(heard, ElementsAre(R"({"n":1})"));
}

TEST_F(LudoLobby, RefusesAUsedUpFreeTableAndAFeeThatOnlyTheBonusCouldPay)
{
    // Main and winnings make 5, which is short of the 10 for classic-2-10 but enough for
    // quick-2-5. The bonus of 100 must not make up the difference.
    sandbox.SetWallet({{"main", 4}, {"win", 1}, {"bonus", 100}});
    OpenLobby();
    sandbox.Intercept("GET /users/me", {.patch = Json{{"isProActive", true}, {"isFreeGameAvailable", false}}});
    // Opens the lobby anew, so that it works with the changed profile.
    Press("KDO_FooterView/homeButton");
    PressTable("classic-2-0");
    EXPECT_TRUE(Shows(Translated("Lobby_502")));
    Screenshot(KDO_ScreenNames::LOBBY_SCREEN + "-usedUp");

    PressTable("classic-2-10");
    WaitForPanel(KDO_PopupNames::LOW_BALANCE_POPUP);
    Screenshot(KDO_PopupNames::LOW_BALANCE_POPUP);
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 0);

    Press(KDO_PopupNames::LOW_BALANCE_POPUP + "/closeButton");
    PressTable("quick-2-5");
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 1);
}

TEST_F(LudoLobby, TheGridOfFeesPlaysTheChosenTile)
{
    // Amounts and winnings come partly as text and partly as numbers, and both have to be read.
    const Json tables = Json::Parse(R"([
        {"tableTypeId": "quick-2-5", "tableType": "quick", "amount": "2.5", "maxPlayer": 2, "winnings": ["4.5"]},
        {"tableTypeId": "quick-4-20", "tableType": "quick", "amount": "20", "maxPlayer": 4, "winnings": [36, 54, 72]},
        {"tableTypeId": "quick-2-50", "tableType": "quick", "amount": "50", "maxPlayer": 2, "winnings": ["90"]}])");
    sandbox.SetConfig({{"features", Json{{"isAmountSelectionEnabled", true}}}, {"ludoTables", tables}}, "Ludo");
    OpenLobby();
    WaitFor("KDO_LobbyAmountCellView");
    EXPECT_FALSE(IsShown("KDO_Lobby_501"));
    // Before any tap the table for four is chosen, whose highest prize is 72.
    EXPECT_EQ(Text("winAmountText"), Rupees(72));
    Step(0.5);
    Screenshot(KDO_ScreenNames::LOBBY_SCREEN + "-amounts");

    Press(Rupees(2.5));
    EXPECT_EQ(Text("winAmountText"), Rupees(4.5));
    Press("playButton");
    // The tile is found by its fee of 2.5, but the request carries the table's id.
    EXPECT_EQ(sandbox.Last("Ludo joinTable").body["tableTypeId"].AsText(), "quick-2-5");
}

TEST_F(LudoLobby, ALinkJoinsOnlyATableOfTheListOnShow)
{
    OpenLobby();
    OpenLink("osg://Ludo_Quick/ClassicJoin=10");
    // Gives a wrong join time to be sent before the count is read.
    Step(3);
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 0);

    OpenLink("osg://ludo_classic/ClassicJoin=10");
    WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN);
    EXPECT_EQ(sandbox.Last("Ludo joinTable").body["tableTypeId"].AsText(), "classic-2-10");
}

TEST_F(LudoLobby, MaintenanceLeadsHomeWithoutConnecting)
{
    sandbox.SetConfig({{"underMaintenance", true}}, "Ludo");
    OpenLobby();
    WaitFor("Confirmation_083");
    Press("yesButton");
    WaitForPanel("HomeScreen");
    // The message has to come before any attempt to connect, so not even a failed one may be
    // counted.
    EXPECT_EQ(sandbox.Count("Ludo connect"), 0);
}

TEST_F(LudoLobby, InvitationsAreStillShownAfterGoingBackHome)
{
    OpenLobby();
    Press("backButton");
    WaitForPanel("HomeScreen");
    Step(1);
    // The lobby must not leave notifications switched off once the player is home again.
    EXPECT_TRUE(Get<MVK_IAppModel>().CanShowNotifications);
}

TEST_F(LudoLobby, TheFooterOpensTheHelpDeskAndTheLeaderboard)
{
    OpenLobby();
    Press("KDO_FooterView/helpDeskButton");
    WaitForPanel("HelpDeskPopup");
    Press("HelpDeskPopup/closeButton");
    Press("KDO_FooterView/leaderboardButton");
    WaitForPanel("LeaderboardPopup");
}

} // namespace
} // namespace ostrel::test
