#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;

class TreskoRebuy : public TreskoPlayer {
protected:
    /// On the own turn the stack runs short and the player packs: the rebuy comes at the round's end.
    void PackShort()
    {
        WaitUntil([this] { return OfferedBets().contains("pack"); }, 120);
        sandbox.Control("treskoStack", sandbox.Player({{"stack", 0.5}}));
        ASSERT_TRUE(Act("pack"));
        WaitForPanel(TRO_PopupNames::BuyInPopup, 60);
    }
};

TEST_F(TreskoRebuy, AShortStackBuysAgainBetweenRoundsAndTheRebuysQuitLeavesAsChosen)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}, {"bonus", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 4}, {"pace", 0.3}, {"rebuySeconds", 30}});
    JoinTable("pvp-1");

    PackShort();
    Step(0.5);
    Screenshot(TRO_PopupNames::BuyInPopup + "-rebuy");
    EXPECT_TRUE(Shows("TRO_BuyIn_009"));
    Press(TRO_PopupNames::BuyInPopup + "/buyButton");
    WaitUntil([this] { return sandbox.Count("Tresko rebuyRes") == 1; });
    EXPECT_EQ(sandbox.Last("Tresko rebuyRes").body["amount"].AsText(), "50");
    // The next round starts with the stack bought up, as the sandbox holds it.
    WaitUntil([this] { return Table()["roundNo"].AsInt() == 2 && !OfferedBets().isEmpty(); }, 120);
    ExpectTableAsSandbox();

    // Given up, the rebuy leaves the table as the player chose: the lobby, and no word of being removed.
    PackShort();
    Press(TRO_PopupNames::BuyInPopup + "/closeButton");
    WaitForPanel(TRO_PopupNames::ConfirmationPopup);
    Press(TRO_PopupNames::ConfirmationPopup + "/yesButton");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    Step(2);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 1);
    EXPECT_FALSE(Shows("Confirmation_060"));
    EXPECT_EQ(sandbox.Count("Tresko rebuyRes"), 1);
}

TEST_F(TreskoRebuy, ARebuyLeftToRunOutRemovesThePlayerWithTheNoticeOfInactivity)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}, {"bonus", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 4}, {"pace", 0.3}, {"rebuySeconds", 4}});
    JoinTable("pvp-1");

    PackShort();
    WaitForPanel(TRO_ScreenNames::LobbyScreen, 30);
    WaitFor("Confirmation_060");
    Screenshot(TRO_ScreenNames::LobbyScreen + "-removed");
    EXPECT_EQ(sandbox.Count("Tresko rebuyRes"), 0);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 0);
}

// The yes of a rebuy that the wallet cannot cover is the player's own leave: no notice of inactivity follows.
TEST_F(TreskoRebuy, ARebuyTheWalletCannotCoverLeavesAsChosen)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}, {"bonus", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 4}, {"pace", 0.3}, {"rebuySeconds", 30}});
    JoinTable("pvp-1");
    sandbox.Intercept("Tresko rebuyReq", {.patch = Json{{"walletBalance", "10"}}, .times = 1});
    WaitUntil([this] { return OfferedBets().contains("pack"); }, 120);
    sandbox.Control("treskoStack", sandbox.Player({{"stack", 0.5}}));
    ASSERT_TRUE(Act("pack"));
    WaitFor("Confirmation_062", 60);
    EXPECT_FALSE(Panels().contains(TRO_PopupNames::BuyInPopup));
    Press("Common_003");
    WaitForPanel(TRO_ScreenNames::LobbyScreen, 30);
    Step(2);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 1);
    EXPECT_FALSE(Shows("Confirmation_060")) << "a chosen leave reads as a removal for inactivity";
}

} // namespace
} // namespace ostrel::test
