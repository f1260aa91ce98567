/*
 * Kills the app in the player's own turn and starts it again, then holds the hand on screen
 * against the sandbox's, which keeps the game meanwhile. A card thrown afterwards shows that play
 * goes on, and leaving through the back button must send one leaveTable and end in the lobby.
 */
#include "e2e/callbreak/CallbreakPlayer.h"

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;
using CallbreakInterrupted = CallbreakPlayer;

TEST_F(CallbreakInterrupted, ARestartInTheOwnTurnResumesTheHandAndLeavingGoesBackToTheLobby)
{
    SetUpTables({{"seat", "PL1"},
                 {"dealer", "PL4"},
                 {"pace", 0.3},
                 {"botsAfter", 1},
                 {"timings", Json{{"roundStart", 2}, {"deal", 2}, {"turn", 8}, {"collect", 1}}}});
    OpenLobby();
    PressTable("callbreak-25");
    WaitUntil([this] { return IsBidAsked(); }, 60);
    Act();
    WaitUntil([this] { return !PlayableCards().isEmpty(); }, 60);
    Act();
    // The first Act bids and the second throws a card, so this is the second turn, with 13 - 1 =
    // 12 cards left.
    WaitUntil([this] { return !PlayableCards().isEmpty(); }, 60);

    Kill();
    Start();
    WaitForPanel(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT);
    WaitUntil([this] { return HandInGame().size() == 12; });
    EXPECT_EQ(HandInGame(), HandOfSandbox());
    Act();
    WaitUntil([this] { return HandOfSandbox().size() == 11; });

    Press(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT + "/backButton");
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP);
    Screenshot(TKO_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("Callbreak leaveTable"), 1);
}

} // namespace
} // namespace ostrel::test
