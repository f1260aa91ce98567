#include "core/model/MVK_IAppModel.h"
#include "driver/Finder.h"
#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/match/model/TRO_IGameModel.h"

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoLobby = TreskoPlayer;

QString PartText(QQuickItem& cell, const char* part)
{
    return OwnText(cell.property(part).value<QQuickItem*>());
}

TEST_F(TreskoLobby, ListsEveryTableTypeAndBuysInAtATappedOne)
{
    sandbox.SetWallet({{"main", 400}, {"win", 0}});
    OpenLobby();
    QQuickItem& cell = TableCell("pvp-5");
    EXPECT_EQ(PartText(cell, "joinAmountText"), Translated("Lobby_005") + "  " + Rupees(250));
    EXPECT_TRUE(PartText(cell, "betAmountText").startsWith(Rupees(5)));
    EXPECT_TRUE(PartText(cell, "potLimitAmountText").startsWith(Rupees(2500)));
    TableCell("multiplayer-100");
    Screenshot(TRO_ScreenNames::LOBBY_SCREEN);

    SetUpTables({{"botsAfter", 3}});
    PressTable("pvp-5");
    WaitForPanel(TRO_PopupNames::BUY_IN_POPUP);
    const Json joined = sandbox.Last("Tresko joinTable").body;
    EXPECT_EQ(joined["tableType"]["tableTypeId"].AsText(), "pvp-5");
    EXPECT_EQ(joined["tableType"]["userCount"].AsText(), "0");
    Screenshot(TRO_PopupNames::BUY_IN_POPUP);
    Press(TRO_PopupNames::BUY_IN_POPUP + "/buyButton");
    WaitFor("matching");
    WaitUntilGone(TRO_PopupNames::BUY_IN_POPUP);
    EXPECT_EQ(sandbox.Last("Tresko buyInRes").body["amount"].AsText(), "250");
    EXPECT_TRUE(Shows(Translated("TRO_Gameplay_017") + "\n30 " + Translated("TRO_Gameplay_016")));
    Screenshot(TRO_ScreenNames::GAMEPLAY_SCREEN + "-matching");
    WaitFor("round", 60);
    EXPECT_EQ(Table()["status"].AsText(), "roundStarted");
    Screenshot(TRO_ScreenNames::GAMEPLAY_SCREEN + "-roundStart");
}

TEST_F(TreskoLobby, TooLittleBalanceForTheLeastBuyInIsRefusedBeforeTheTableOpens)
{
    sandbox.SetWallet({{"main", 30}, {"win", 19}, {"bonus", 500}});
    OpenLobby();
    PressTable("pvp-1");
    WaitForPanel(TRO_PopupNames::LOW_BALANCE_POPUP);
    Screenshot(TRO_PopupNames::LOW_BALANCE_POPUP);
    EXPECT_EQ(sandbox.Count("Tresko joinTable"), 0);
    EXPECT_FALSE(Panels().contains(TRO_ScreenNames::GAMEPLAY_SCREEN));
}

TEST_F(TreskoLobby, ALinkJoinsTheTableOfItsLeastBuyIn)
{
    OpenLobby();
    TableCell("pvp-5");
    OpenLink("osg://Tresko/Join=5");
    Step(1);
    EXPECT_EQ(sandbox.Count("Tresko joinTable"), 0) << "5 is a boot, not a least buy-in";
    OpenLink("osg://Tresko/Join=250");
    WaitForPanel(TRO_PopupNames::BUY_IN_POPUP);
    EXPECT_EQ(sandbox.Last("Tresko joinTable").body["tableType"]["tableTypeId"].AsText(), "pvp-5");
}

TEST_F(TreskoLobby, ASearchThatRunsOutOffersARetryAndLeavingItGoesBackToTheLobby)
{
    sandbox.SetWallet({{"main", 5000}});
    OpenLobby();
    JoinTable("pvp-20");
    WaitFor("matching");
    Step(31);
    WaitFor("Confirmation_064");
    EXPECT_TRUE(Shows(Translated("TRO_Gameplay_018")));
    EXPECT_EQ(sandbox.Count("Tresko checkIfJoined"), 1);
    Screenshot(TRO_ScreenNames::GAMEPLAY_SCREEN + "-searchOver");
    Press("Common_014");
    WaitForPanel(TRO_PopupNames::BUY_IN_POPUP);
    EXPECT_EQ(sandbox.Count("Tresko joinTable"), 2);
    Press(TRO_PopupNames::BUY_IN_POPUP + "/buyButton");
    WaitFor("matching");
    Press("back");
    Press("Common_014");
    WaitForPanel(TRO_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("Tresko leaveWaitingTable"), 1);
}

TEST_F(TreskoLobby, AnOfferTheWalletCannotCoverBeforeAnyTableLeadsToTheLobbyAndSendsNothing)
{
    OpenLobby();
    sandbox.Intercept("Tresko buyInReq", {.patch = Json{{"walletBalance", "10"}}, .times = 1});
    PressTable("pvp-1");
    WaitForPanel(TRO_PopupNames::CONFIRMATION_POPUP);
    EXPECT_TRUE(Shows(Translated("Confirmation_062")));
    EXPECT_FALSE(Panels().contains(TRO_PopupNames::BUY_IN_POPUP));
    Screenshot(TRO_PopupNames::CONFIRMATION_POPUP + "-insufficient");
    Press("Common_003");
    WaitForPanel(TRO_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 0);
    EXPECT_EQ(sandbox.Count("Tresko buyInRes"), 0);
}

} // namespace
} // namespace ostrel::test
