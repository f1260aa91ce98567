/*
 * Builds board positions through the sandbox's controls, plays turns on the real screen and checks
 * that pawns, lives, popups, balance and history follow. SitDown comes before any play: it fixes
 * the settings and the bots' dice, joins a table and returns once the own roll is asked for. Place
 * then sets the tiles and Move plays a turn to its end. After a Move the turn is the bot's, so a
 * test waits for CanRoll before it places pawns again.
 */
#include "driver/DriverError.h"
#include "e2e/snakesandladders/SnakesAndLaddersPlayer.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"
#include "platform/scene/Transform.h"

namespace ostrel::test {
namespace {

using namespace snakesandladders;
using namespace SNL_PanelConstants;

/// A two-seat table against a bot whose dice are ones, so that its pawns keep to the tiles where they are put.
class SnakesAndLaddersTable : public SnakesAndLaddersPlayer {
protected:
    void SitDown(const QString& tableTypeId = "snl-2-5", Json settings = Json::Object())
    {
        // These join what the caller asked for: with turnSeconds given, four settings reach
        // SetUpTables.
        settings.Set("botsAfter", 1);
        settings.Set("startSeconds", 1);
        settings.Set("pace", 0.3);
        SetUpTables(settings);
        // Given before the table is joined, so that the bot's first roll is already a one.
        sandbox.Control("snlDice", {{"bots", Json::Array(QList<Json>(60, Json(1)))}});
        OpenLobby();
        PressTable(tableTypeId);
        WaitUntil([this] { return CanRoll(); }, 30);
    }

    SNL_GameplayScreenView& Screen() { return Find<SNL_GameplayScreenView>(SNL_ScreenNames::GAMEPLAY_SCREEN); }

    SNL_PawnView& Pawn(const QString& pawnId)
    {
        // Searches the seats afresh at each call, own and opposing alike. The reference lasts no
        // longer than the screen's pawn, so waits call Pawn again at each poll.
        for (const Ref<SNL_PlayerView>& seat : std::as_const(Screen().playersView)) {
            for (const Ref<SNL_PawnView>& pawn : std::as_const(seat->pawns)) {
                if (pawn->PawnId() == pawnId)
                    return *pawn;
            }
        }
        throw DriverError("No pawn " + pawnId);
    }

    /// Puts the pawns there, as the sandbox then tells the table again, and waits for the own roll.
    void Place(const Json& pawns)
    {
        sandbox.Control("snlPawns", sandbox.Player({{"pawns", pawns}}));
        // The own roll is usually open already when pawns are placed, so the wait below could end
        // at once, with the old tiles still on the screen. This pause gives the new table time to
        // arrive.
        Step(0.5);
        WaitUntil([this] { return CanRoll(); }, 30);
    }

    /// Rolls these dice and moves that pawn, and waits until the pawn stands where the sandbox has it.
    void Move(const QString& pawnId, const QList<int>& dice)
    {
        Dice(dice);
        // One press for each die: {6, 5} takes two, as the six grants another roll, and the pawn
        // is tapped after the last.
        for (qsizetype roll = 0; roll < dice.size(); ++roll) {
            WaitUntil([this] { return CanRoll(); }, 10);
            PlayTurn();
        }
        WaitUntil([&] { return MovablePawns().contains(pawnId); }, 10);
        PlayTurn(pawnId);
        // Once the turn has passed, the sandbox has settled the move, so the tile read next
        // includes any ladder or snake: from 2, a roll of 2 reaches 4 and ends on 14. The screen's
        // pawn may still be on its way there.
        WaitUntil([&] { return Table()["turn"].AsText() != Table()["mySeat"].AsText(); }, 10);
        const int tile = Table()["pawns"][pawnId].AsInt();
        WaitUntil([&] { return Pawn(pawnId).CurrentTile() == tile; }, 10);
    }
};

TEST_F(SnakesAndLaddersTable, ClimbsALadderSlidesDownASnakeKillsALonePawnAndStacks)
{
    SitDown();

    // The bot's pawns stand well ahead and advance by ones, which keeps them off tiles 2 to 17,
    // where this move and the next take place.
    Place({{"PW1-1", 2}, {"PW2-1", 50}, {"PW2-2", 52}, {"PW2-3", 56}});
    Move("PW1-1", {2});
    EXPECT_EQ(Pawn("PW1-1").CurrentTile(), 14) << "up the ladder from 4";
    EXPECT_EQ(Text("playersView[0]/scoreText"), "14");

    WaitUntil([this] { return CanRoll(); }, 30);
    // 15 + 2 = 17, the snake's head; its tail is on 7.
    Place({{"PW1-1", 15}});
    Move("PW1-1", {2});
    EXPECT_EQ(Pawn("PW1-1").CurrentTile(), 7) << "down the snake from 17";

    WaitUntil([this] { return CanRoll(); }, 30);
    Place({{"PW1-1", 30}, {"PW2-1", 33}, {"PW2-2", 52}, {"PW2-3", 56}});
    // Move's steps are spelled out here because Move returns only after the pawn has arrived, when
    // the puff could already be gone.
    Dice({3});
    WaitUntil([this] { return CanRoll(); }, 10);
    PlayTurn();
    WaitUntil([&] { return MovablePawns().contains("PW1-1"); }, 10);
    PlayTurn("PW1-1");
    // The puff flares where the pawn stood, and is gone once the pawn is back at its start.
    QQuickItem* puff = Screen().puffObject;
    WaitUntil([puff] { return puff->isVisible(); }, 10);
    const QPointF puffAt = Transform::WorldPosition(puff);
    // Tile views count from zero, so tile 33 is at index 32.
    const QPointF killedAt = Screen().board->TileViews()[33 - 1]->GetTilePosition();
    EXPECT_LT(QLineF(puffAt, killedAt).length(), 1) << puffAt.x() << "," << puffAt.y();
    Screenshot(SNL_ScreenNames::GAMEPLAY_SCREEN + "-kill");
    // 30 + 3 = 33 for the own pawn; tile 0 is the start, to which the killed one returns.
    WaitUntil([this] { return Pawn("PW2-1").CurrentTile() == 0 && Pawn("PW1-1").CurrentTile() == 33; }, 10);
    EXPECT_EQ(Table()["pawns"]["PW2-1"].AsInt(), 0) << "the lone pawn on 33 goes home";
    WaitUntil([puff] { return !puff->isVisible(); }, 10);

    WaitUntil([this] { return CanRoll(); }, 30);
    // 42 + 3 = 45 brings a third pawn onto the two there. The label counts the others on the tile:
    // "+1" for two pawns, "+2" for three.
    Place({{"PW1-1", 42}, {"PW1-2", 45}, {"PW1-3", 45}, {"PW2-1", 50}});
    EXPECT_EQ(Pawn("PW1-3").pawnCountText->PlainText(), "+1");
    Move("PW1-1", {3});
    Step(0.5);
    // The last to arrive is drawn on top, with the count of those beneath.
    EXPECT_TRUE(Pawn("PW1-1").pawnCountObject->isVisible());
    EXPECT_EQ(Pawn("PW1-1").pawnCountText->PlainText(), "+2");
    EXPECT_FALSE(Pawn("PW1-2").pawnCountObject->isVisible());
    EXPECT_FALSE(Pawn("PW1-3").pawnCountObject->isVisible());
    Screenshot(SNL_ScreenNames::GAMEPLAY_SCREEN + "-stack");
    ExpectTheSandboxsBoard();
}

TEST_F(SnakesAndLaddersTable, ASixRollsAgainAndASkippedTurnCostsALife)
{
    SitDown();
    Place({{"PW1-1", 10}, {"PW2-1", 50}, {"PW2-2", 52}, {"PW2-3", 56}});
    Move("PW1-1", {6, 5});
    // 10 + 6 + 5 = 21, in a single move after both rolls.
    EXPECT_EQ(Pawn("PW1-1").CurrentTile(), 21) << "the turn's dice together";

    WaitUntil([this] { return CanRoll(); }, 30);
    ASSERT_TRUE(IsEnabled(SNL_ScreenNames::GAMEPLAY_SCREEN + "/mySkipButton"));
    Press(SNL_ScreenNames::GAMEPLAY_SCREEN + "/mySkipButton");
    WaitUntil([this] { return Table()["lives"]["PL1"].AsInt() == 2; });
    // The sandbox has taken the life; the screen gets a moment to show it.
    Step(0.5);
    EXPECT_EQ(std::ranges::count_if(Screen().playersView[0]->card->lives,
                                    [](const Ref<QQuickItem>& life) { return life->isVisible(); }),
              2);
    EXPECT_FALSE(CanRoll()) << "the turn has passed";
}

TEST_F(SnakesAndLaddersTable, TheOpponentLeavingEndsTheGameWithItsResult)
{
    SitDown();
    sandbox.Control("snlLeave", sandbox.Player());
    WaitForPanel(SNL_PopupNames::RESULT_POPUP);
    // The winner's text: whoever stays at the table wins.
    EXPECT_TRUE(Shows(Translated("SNL_Result_501")));
    EXPECT_EQ(Table()["left"].Items().size(), 1);
}

TEST_F(SnakesAndLaddersTable, QuittingGoesBackToTheLobbyAndAsksForAReviewASecondLater)
{
    sandbox.SetConfig({{"reviews", Json{{"isEnabled", true}, {"frequency", 1}}}});
    SitDown("snl-4-10");
    Press(SNL_ScreenNames::GAMEPLAY_SCREEN + "/backButton");
    WaitForPanel(SNL_PopupNames::CONFIRMATION_POPUP);
    Screenshot(SNL_PopupNames::CONFIRMATION_POPUP + "-quit");
    Press("Common_014");
    WaitForPanel(SNL_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("SnakesAndLadders leaveTable"), 1);
    // The quit question and the review request share this popup. Unless the first is seen to be
    // gone, the wait below could be met by it.
    EXPECT_FALSE(Panels().contains(SNL_PopupNames::CONFIRMATION_POPUP));
    WaitForPanel(SNL_PopupNames::CONFIRMATION_POPUP, 1.5);
    // This text belongs to a removal for missed turns, which quitting must not show.
    EXPECT_FALSE(Shows(Translated("Confirmation_115")));
}

TEST_F(SnakesAndLaddersTable, MissingThreeTurnsRemovesThePlayerWithItsPopup)
{
    // Turns of two seconds let three of them run out well within the sixty seconds waited below.
    SitDown("snl-2-5", {{"turnSeconds", 2}});
    WaitForPanel(SNL_PopupNames::CONFIRMATION_POPUP, 60);
    WaitForPanel(SNL_ScreenNames::LOBBY_SCREEN);
    EXPECT_TRUE(Shows(Translated("Confirmation_115")));
    Screenshot(SNL_PopupNames::CONFIRMATION_POPUP + "-removed");
    // No roll was sent on the player's behalf while the turns ran out.
    EXPECT_EQ(sandbox.Count("SnakesAndLadders rollDice"), 0);
}

TEST_F(SnakesAndLaddersTable, ShowsTheOpponentsChatAndSwitchesSoundAndVibration)
{
    SitDown();
    // Two players sit opposite each other on the four-seat board, so the opponent is at seat 2 and
    // seats 1 and 3 are empty.
    SNL_PlayerView& theirs = *Screen().playersView[2];
    ChatAndOpenThePanels({.own = "PL1",
                          .opponent = "PL2",
                          .theirBubble = *theirs.messageBubble,
                          .theirEmoticons = *theirs.emoticonsView,
                          .ownBubble = *Screen().playersView[0]->messageBubble,
                          .theirProfileButton = theirs.card->profileButton.Get()});
}

/// The application killed and started again, or else its connection cut, while the game ends.
struct SnakesAndLaddersAway : SnakesAndLaddersTable, testing::WithParamInterface<bool> { };

TEST_P(SnakesAndLaddersAway, AGameThatEndedWhileThePlayerWasGoneShowsItsResultAndWaitsForAPress)
{
    const bool restart = GetParam();
    SitDown();
    // Far ahead, 80 against 1, so that the forced finish makes the own player the winner.
    Place({{"PW1-1", 80}, {"PW2-1", 1}});
    if (restart)
        Kill();
    else
        sandbox.Disconnect("SnakesAndLadders");
    // Finished while the application is away, so it can learn of the result only by coming back.
    sandbox.Control("snlFinish", sandbox.Player());
    if (restart)
        Start();
    else
        sandbox.Reconnect("SnakesAndLadders");
    WaitForPanel(SNL_PopupNames::RESULT_POPUP);
    // After a restart only the replay says who the player is: the winner's banner needs it.
    EXPECT_TRUE(Shows(Translated("SNL_Result_501")));
    // Counting down would seat the player at a new paid table unasked.
    Step(20);
    EXPECT_TRUE(Panels().contains(SNL_PopupNames::RESULT_POPUP));
    EXPECT_EQ(sandbox.Count("SnakesAndLadders joinTable"), 1);
    Press(SNL_PopupNames::RESULT_POPUP + "/playAgainButton");
    // The second join comes from the press; the count was still 1 after twenty seconds of waiting.
    WaitUntil([this] { return sandbox.Count("SnakesAndLadders joinTable") == 2; });
}

INSTANTIATE_TEST_SUITE_P(Ways, SnakesAndLaddersAway, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Restarted" : "Cut"; });

TEST_F(SnakesAndLaddersTable, TheBalanceAndTheGameHistoryShowTheResult)
{
    sandbox.SetWallet({{"main", 100}, {"win", 0}, {"bonus", 0}});
    SitDown("snl-2-25");
    Place({{"PW1-1", 80}, {"PW2-1", 1}});
    sandbox.Control("snlFinish", sandbox.Player());
    WaitForPanel(SNL_PopupNames::RESULT_POPUP);
    EXPECT_TRUE(Shows(Translated("SNL_Result_501")));
    Press(SNL_PopupNames::RESULT_POPUP + "/feedbackButton");
    WaitForPanel(SNL_PopupNames::FEEDBACK_POPUP);
    Screenshot(SNL_PopupNames::FEEDBACK_POPUP);
    Press(SNL_PopupNames::FEEDBACK_POPUP + "/closeButton");
    WaitUntilGone(SNL_PopupNames::FEEDBACK_POPUP);
    Press(SNL_PopupNames::RESULT_POPUP + "/homeButton");
    WaitForPanel(SNL_ScreenNames::LOBBY_SCREEN);
    // 120: the fee of 25 is taken and the prize of 45 paid.
    EXPECT_TRUE(Shows(Rupees(100 - 25 + 45)));
    Press("headerView/backButton");
    WaitForPanel("HomeScreen");

    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press("option4");
    WaitFor("SNL_GameHistoryCellView");
    Step(0.5);
    Screenshot("GameHistoryPopup-snakesandladders");
    // The history lists the fee and the prize as separate amounts, not the net gain of 20.
    EXPECT_TRUE(Shows(Rupees(25)));
    EXPECT_TRUE(Shows(Rupees(45)));
}

} // namespace
} // namespace ostrel::test
