/*
 * Checks the ways from the lobby to a table, by tap or by link, and the ways back when joining
 * fails. Each test prepares the wallet, an altered server message or the session token, then acts
 * and counts the messages that the sandbox received. Those counts matter as much as the panels,
 * because a refused attempt must not leave a join or a buy-in behind on the server.
 */
#include "core/auth/MVK_IAuthService.h"
#include "core/model/MVK_IAppModel.h"
#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/match/model/TRO_IGameModel.h"

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoLobby = TreskoPlayer;

TEST_F(TreskoLobby, ListsEveryTableTypeAndBuysInAtATappedOne)
{
    sandbox.SetWallet({{"main", 400}, {"win", 0}});
    OpenLobby();
    QQuickItem& cell = TableCell("pvp-5");
    EXPECT_EQ(PartText(cell, "joinAmountText"), Translated("Lobby_005") + "  " + Rupees(250));
    EXPECT_TRUE(PartText(cell, "betAmountText").startsWith(Rupees(5)));
    EXPECT_TRUE(PartText(cell, "potLimitAmountText").startsWith(Rupees(2500)));
    TableCell("multiplayer-100");
    Screenshot(TRO_ScreenNames::LobbyScreen);

    SetUpTables({{"botsAfter", 3}});
    PressTable("pvp-5");
    WaitForPanel(TRO_PopupNames::BuyInPopup);
    const Json joined = sandbox.Last("Tresko joinTable").body;
    EXPECT_EQ(joined["tableType"]["tableTypeId"].AsText(), "pvp-5");
    EXPECT_EQ(joined["tableType"]["userCount"].AsText(), "0");
    Screenshot(TRO_PopupNames::BuyInPopup);
    Press(TRO_PopupNames::BuyInPopup + "/buyButton");
    WaitFor("matching");
    WaitUntilGone(TRO_PopupNames::BuyInPopup);
    EXPECT_EQ(sandbox.Last("Tresko buyInRes").body["amount"].AsText(), "250");
    EXPECT_TRUE(Shows(Translated("TRO_Gameplay_017") + "\n30 " + Translated("TRO_Gameplay_016")));
    Screenshot(TRO_ScreenNames::GameplayScreen + "-matching");
    WaitFor("round", 60);
    EXPECT_EQ(Table()["status"].AsText(), "roundStarted");
    Screenshot(TRO_ScreenNames::GameplayScreen + "-roundStart");
}

TEST_F(TreskoLobby, TooLittleBalanceForTheLeastBuyInIsRefusedBeforeTheTableOpens)
{
    // Main and win make 49. At the fifty boots that pvp-5 asks, 250 for 5, pvp-1 would need 50, so
    // the balance is one short. The bonus of 500 must not count, or the table would open.
    sandbox.SetWallet({{"main", 30}, {"win", 19}, {"bonus", 500}});
    OpenLobby();
    PressTable("pvp-1");
    WaitForPanel(TRO_PopupNames::LowBalancePopup);
    Screenshot(TRO_PopupNames::LowBalancePopup);
    EXPECT_EQ(sandbox.Count("Tresko joinTable"), 0);
    EXPECT_FALSE(Panels().contains(TRO_ScreenNames::GameplayScreen));
}

TEST_F(TreskoLobby, ALinkJoinsTheTableOfItsLeastBuyIn)
{
    OpenLobby();
    TableCell("pvp-5");
    OpenLink("osg://Tresko/Join=5");
    // There is no event to wait for when nothing should happen, so a wrong join gets a second to
    // show up.
    Step(1);
    EXPECT_EQ(sandbox.Count("Tresko joinTable"), 0) << "5 is a boot, not a least buy-in";
    OpenLink("osg://Tresko/Join=250");
    WaitForPanel(TRO_PopupNames::BuyInPopup);
    EXPECT_EQ(sandbox.Last("Tresko joinTable").body["tableType"]["tableTypeId"].AsText(), "pvp-5");
}

TEST_F(TreskoLobby, ASearchThatRunsOutOffersARetryAndLeavingItGoesBackToTheLobby)
{
    sandbox.SetWallet({{"main", 5000}});
    OpenLobby();
    JoinTable("pvp-20");
    WaitFor("matching");
    // Just outlasts the search, whose countdown starts at 30.
    Step(31);
    WaitFor("Confirmation_064");
    EXPECT_TRUE(Shows(Translated("TRO_Gameplay_018")));
    EXPECT_EQ(sandbox.Count("Tresko checkIfJoined"), 1);
    Screenshot(TRO_ScreenNames::GameplayScreen + "-searchOver");
    Press("Common_014");
    WaitForPanel(TRO_PopupNames::BuyInPopup);
    // The retry sends a second join rather than resuming the first search.
    EXPECT_EQ(sandbox.Count("Tresko joinTable"), 2);
    Press(TRO_PopupNames::BuyInPopup + "/buyButton");
    WaitFor("matching");
    Press("back");
    Press("Common_014");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    EXPECT_EQ(sandbox.Count("Tresko leaveWaitingTable"), 1);
}

TEST_F(TreskoLobby, AnOfferTheWalletCannotCoverBeforeAnyTableLeadsToTheLobbyAndSendsNothing)
{
    OpenLobby();
    // Only the offer is patched to a balance of 10, so the tap passes the lobby's own check and
    // the refusal comes from the offer.
    sandbox.Intercept("Tresko buyInReq", {.patch = Json{{"walletBalance", "10"}}, .times = 1});
    PressTable("pvp-1");
    WaitForPanel(TRO_PopupNames::ConfirmationPopup);
    EXPECT_TRUE(Shows(Translated("Confirmation_062")));
    EXPECT_FALSE(Panels().contains(TRO_PopupNames::BuyInPopup));
    Screenshot(TRO_PopupNames::ConfirmationPopup + "-insufficient");
    Press("Common_003");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 0);
    EXPECT_EQ(sandbox.Count("Tresko buyInRes"), 0);
}

TEST_F(TreskoLobby, AnUnreadableOfferBeforeAnyTableLeadsToTheLobbyAndSendsNothing)
{
    Tolerate("Unreadable");
    OpenLobby();
    // An array stands where the offer normally carries text, which makes the message unreadable.
    sandbox.Intercept("Tresko buyInReq", {.patch = Json{{"walletBalance", Json::Array()}}, .times = 1});
    PressTable("pvp-1");
    // The table's screen sends the join as it opens.
    WaitUntil([this] { return sandbox.Count("Tresko joinTable") == 1; });
    // The lobby is open before the tap as well, so this wait means something only after the join
    // has been seen. The table's screen must also be gone.
    WaitUntil([this] {
        return Panels().contains(TRO_ScreenNames::LobbyScreen) && !Panels().contains(TRO_ScreenNames::GameplayScreen);
    });
    EXPECT_EQ(sandbox.Count("Tresko buyInRes"), 0);
}

TEST_F(TreskoLobby, ATapOnceTheSessionHasRunOutSignsOutAndJoinsNothing)
{
    OpenLobby();
    TableCell("pvp-1");
    // A table wants two hours of the session left: this one has a few seconds more.
    const QString token = sandbox.Control("token", sandbox.Player({{"seconds", 2 * 3600 + 5}})).AsText();
    Get<MVK_IAuthService>().SetAuthToken(token);
    ASSERT_TRUE(Get<MVK_IAuthService>().IsTokenValid());
    // The token starts with 7205 seconds; ten later about 7195 remain, under the 7200 that a table
    // wants. The token has not expired, and time passing alone must not bring up the message: the
    // tap does.
    Step(10);
    EXPECT_FALSE(Shows(Translated("Confirmation_016")));

    PressTable("pvp-1");
    WaitFor("Confirmation_016");
    // Leaves time for a join sent by mistake to reach the sandbox before the count.
    Step(1);
    EXPECT_EQ(sandbox.Count("Tresko joinTable"), 0);
    EXPECT_FALSE(Panels().contains(TRO_ScreenNames::GameplayScreen));
    Press("Confirmation_014");
    WaitForPanel("LoginScreen");
}

} // namespace
} // namespace ostrel::test
