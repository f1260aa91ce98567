/*
 * Plays a timed match from the lobby to its result, checking the board against the sandbox along
 * the way, then plays again twice: once by the button and once by leaving the result popup alone.
 * The number of joinTable requests, from 1 to 3, tells which match has been joined.
 */
#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;

using SnakesAndLaddersGame = SnakesAndLaddersPlayer;

TEST_F(SnakesAndLaddersGame, PlaysATimedGameAsTheSandboxHasItAndThenAgainByButtonAndByCountdown)
{
    SetUpTables({{"botsAfter", 1}, {"startSeconds", 2}, {"gameSeconds", 45}, {"pace", 0.3}});
    sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
    OpenLobby();
    Screenshot(SNL_ScreenNames::LOBBY_SCREEN);
    PressTable("snl-4-10");
    WaitForPanel(SNL_ScreenNames::GAMEPLAY_SCREEN);
    Screenshot(SNL_ScreenNames::GAMEPLAY_SCREEN + "-matching");
    WaitUntil([this] { return CanRoll(); }, 30);
    Screenshot(SNL_ScreenNames::GAMEPLAY_SCREEN);
    PlayToTheResult(true);
    Step(1);
    Screenshot(SNL_PopupNames::RESULT_POPUP);
    const Json table = Table();
    EXPECT_EQ(table["status"].AsText(), "finished");
    // Equal best scores can make several winners, so the own seat is looked for among them.
    const bool won = table["winners"].Items().contains(Json(table["mySeat"].AsText()));
    EXPECT_TRUE(Shows(Translated(won ? "SNL_Result_501" : "SNL_Result_502")));

    Press(SNL_PopupNames::RESULT_POPUP + "/playAgainButton");
    // PlayToTheResult returns at once while a result popup shows, so the second join is awaited
    // before it is called.
    WaitUntil([this] { return sandbox.Count("SnakesAndLadders joinTable") == 2; });
    EXPECT_EQ(sandbox.Last("SnakesAndLadders joinTable").body["tableTypeId"].AsText(), "snl-4-10");
    PlayToTheResult();
    // Nobody presses: the countdown plays again.
    WaitUntil([this] { return sandbox.Count("SnakesAndLadders joinTable") == 3; }, 60);
    EXPECT_EQ(sandbox.Last("SnakesAndLadders joinTable").body["tableTypeId"].AsText(), "snl-4-10");
}

} // namespace
} // namespace ostrel::test
