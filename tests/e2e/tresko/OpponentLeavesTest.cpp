#include "e2e/tresko/TreskoPlayer.h"
#include "games/tresko/seats/TRO_PlayerView.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

namespace ostrel::test {
namespace {

using namespace tresko;
using namespace TRO_PanelConstants;
using TreskoOpponentLeaves = TreskoPlayer;

// One of two bots leaves during the player's turn: his seat empties, and the bar, with two players left, offers the
// show in place of what three allowed.
TEST_F(TreskoOpponentLeaves, ABotLeavingMidRoundEmptiesHisSeatAndTheBarOffersWhatTwoPlayersAllow)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    SetUpTables({{"seat", 1},
                 {"players", 3},
                 {"rounds", 1},
                 {"pace", 0.3},
                 {"botMoves", Json::Array({"chaal", "chaal", "chaal", "chaal", "chaal", "chaal"})}});
    JoinTable("multiplayer-1");
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    Press("see");
    WaitUntil([this] { return Screen().TableVo().GetMyPlayer()->seen && !OfferedBets().isEmpty(); });
    EXPECT_FALSE(OfferedBets().contains("showdown")) << "three are still in";
    ASSERT_EQ(Table()["turn"].AsText(), "PL1");
    sandbox.Control("treskoLeave", sandbox.Player({{"seat", "PL3"}}));
    WaitUntil([this] { return !Screen().TableVo().GetPlayer("PL3"); });
    Step(0.5);
    for (const Ref<TRO_PlayerView>& seat : Screen().PlayerViews())
        EXPECT_NE(seat->GetPlayerId(), "PL3");
    EXPECT_TRUE(OfferedBets().contains("showdown"));
    ExpectTableAsSandbox();
    ExpectSeatsAsSandbox();
    Screenshot(TRO_ScreenNames::GameplayScreen + "-opponentLeft");

    PlayToTheEnd();
    ExpectBannerClearOfSeats();
}

// The last opponent of a two-seat table leaves during the player's blind turn: the ring, the bar and the see button
// go, the game ends with the player its winner, and the banner takes him to the lobby without a leave of his own.
TEST_F(TreskoOpponentLeaves, TheLastOpponentLeavingEndsTheTurnAndTheGameAndTheBannerLeadsToTheLobby)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 3}, {"pace", 0.3}});
    JoinTable("pvp-1");
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    TRO_PlayerView* own = Screen().GetPlayerView("PL1");
    ASSERT_TRUE(own->turnTimerFillerImage->isVisible());
    EXPECT_TRUE(Screen().seeButton->isVisible());
    // The round's end that follows at once is held back, so that what shows is the leave's doing.
    sandbox.Intercept("Tresko roundEnded", {.hold = true});
    sandbox.Control("treskoLeave", sandbox.Player({{"seat", "PL2"}}));
    WaitUntil([this] { return !Screen().TableVo().GetPlayer("PL2"); });
    Step(0.2);
    for (const Ref<TRO_PlayerView>& seat : Screen().PlayerViews())
        EXPECT_NE(seat->GetPlayerId(), "PL2");
    EXPECT_FALSE(own->turnTimerFillerImage->isVisible()) << "the turn ring";
    EXPECT_FALSE(Screen().seeButton->isVisible());
    EXPECT_TRUE(OfferedBets().isEmpty());
    sandbox.Restore("Tresko roundEnded");

    WaitFor("TRO_WinnerView", 60);
    EXPECT_EQ(Table()["status"].AsText(), "gameEnd");
    ExpectBannerClearOfSeats();
    Screenshot(TRO_ScreenNames::GameplayScreen + "-aloneWinner");
    Press("homeButton");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 0);
    const Json wallet = sandbox.Profile()["wallet"];
    EXPECT_GT(wallet["main"].AsText().toDouble() + wallet["win"].AsText().toDouble(), 500) << "the pot came back";
}

// The game ends as the last opponent leaves, but its end names a winner with no seat: the table stays as it was, and
// a notice that the game is over leads to the lobby, where the quit could send nothing with the player alone.
TEST_F(TreskoOpponentLeaves, AnEndWhoseWinnerHasNoSeatStillLeadsToTheLobby)
{
    sandbox.SetWallet({{"main", 500}, {"win", 0}});
    SetUpTables({{"seat", 1}, {"rounds", 3}, {"pace", 0.3}});
    JoinTable("pvp-1");
    WaitUntil([this] { return !OfferedBets().isEmpty(); }, 120);
    sandbox.Intercept("Tresko gameEnd", {.patch = Json{{"winner", "PL9"}}, .times = 1});
    sandbox.Control("treskoLeave", sandbox.Player({{"seat", "PL2"}}));
    WaitUntil([this] { return sandbox.Sent("Tresko gameEnd").size() == 1; }, 60);
    WaitForPanel(TRO_PopupNames::ConfirmationPopup, 10);
    EXPECT_TRUE(Shows("TRO_Gameplay_506"));
    EXPECT_FALSE(IsShown("TRO_WinnerView"));
    EXPECT_EQ(Screen().GetPlayerView("PL1")->GetPlayerId(), "PL1") << "the table is still shown";
    Screenshot(TRO_ScreenNames::GameplayScreen + "-endWithoutWinner");
    Press(TRO_PopupNames::ConfirmationPopup + "/yesButton");
    WaitForPanel(TRO_ScreenNames::LobbyScreen);
    EXPECT_EQ(sandbox.Count("Tresko leaveTable"), 0);
}

} // namespace
} // namespace ostrel::test
