/*
 * Pushes table events to a running match (foreign, senseless, slow or without a result) and checks
 * what the board, the popups and the client's own requests make of them. Push stamps an event with
 * the id of the player's table, so a test that plays another table calls sandbox.Push directly.
 * Step lets time pass between an event and the look at its effect, and the board on screen is then
 * compared with the sandbox's table plus the changes the test expects.
 */
#include "driver/AppRun.h"
#include "e2e/ludo/LudoPlayer.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

namespace ostrel::test {
namespace {

using namespace ludo;

class TableEvents : public LudoPlayer {
protected:
    /// Sends an event for the player's table.
    void Push(const QString& event, Json payload)
    {
        payload.Set("tableId", Table()["tableId"]);
        sandbox.Push("Ludo", event, payload);
    }

    // Moves({{"PW1-1", "5"}}) gives {"movedPawns": [{"pawn": "PW1-1", "position": "5"}]}. An empty
    // list still gives the key, with an empty array.
    static Json Moves(std::initializer_list<std::pair<const char*, const char*>> pawnsToCells)
    {
        Json moves = Json::Array();
        for (const auto& [pawn, cell] : pawnsToCells)
            moves.Append({{"pawn", pawn}, {"position", cell}});
        return {{"movedPawns", moves}};
    }
};

TEST_F(TableEvents, AMatchThatNobodyJoinsKeepsAskingUntilItIsDiscarded)
{
    SetUpTables({{"botsReady", false}});
    // With another table's id in it, the acknowledgement does not count for this table, so the
    // client goes on asking.
    sandbox.Intercept("readyToStartAck", {.patch = Json{{"tableId", "another"}}});
    OpenLobby();
    PressTable("quick-2-5");
    WaitFor("waitingForPlayersScreen");

    Step(4.5);
    EXPECT_EQ(Text("KDO_GameManager/timerText"), "11");
    EXPECT_EQ(sandbox.Count("readyToStart"), 2);
    Screenshot("KDO_GameManager_Bundle");
    Step(10);
    EXPECT_EQ(sandbox.Count("readyToStart"), 4);
    const int asked = sandbox.Count("checkIfJoined");
    Step(6);
    EXPECT_EQ(sandbox.Count("checkIfJoined"), asked + 2);

    WaitFor("KDO_Match_503");
    // Six seconds brought two more checkIfJoined before. Once the match is discarded the same span
    // must bring none.
    const int askedInAll = sandbox.Count("checkIfJoined");
    Step(6);
    EXPECT_EQ(sandbox.Count("checkIfJoined"), askedInAll);
    Screenshot("ConfirmationPopup-discarded");
    Press("KDO_Match_504");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
    EXPECT_FALSE(IsBoardShown());
}

TEST_F(TableEvents, ThoseOfAnotherTableChangeNothing)
{
    StartMatch();
    // One payload carries what the different events would read, so the table id is what marks it
    // as foreign.
    Json payload = Moves({{"PW1-1", "5"}});
    payload.Set("tableId", "another");
    payload.Set("player", "PL1");
    payload.Set("winner", "PL1");
    for (const char* event :
         {"next", "rollDiceRes", "movePawnRes", "playerLeftTable", "discardGame", "gameFinished", "roundFinished"})
        sandbox.Push("Ludo", event, payload);
    Step(3);

    EXPECT_TRUE(BoardMatches());
    EXPECT_FALSE(IsShown("ConfirmationPopup"));
    EXPECT_FALSE(Get<KDO_IGameplayModel>().gameCompletedResVo);
    EXPECT_EQ(sandbox.Count("changeTable"), 6);
    EXPECT_EQ(sandbox.Last("changeTable").body["tableId"], Table()["tableId"]);
}

TEST_F(TableEvents, AMatchWhoseFirstTurnHasComeShowsNoWaitingCard)
{
    OpenLobby();
    Owner watch;
    bool isCardShown = false;
    // Looks at every step, as a card that came and went between two looks would otherwise be
    // missed.
    watch.Listen(AppRun::Stepping, [&] { isCardShown = isCardShown || IsShown("waitingForPlayersScreen"); });
    PressTable("quick-2-5");
    WaitForMatch();
    Step(1);
    EXPECT_FALSE(isCardShown);
}

TEST_F(TableEvents, OneThatMakesNoSenseIsSkippedAndCompletesOnce)
{
    StartMatch();
    Owner listener;
    int completions = 0;
    listener.Listen(Get<KDO_GameSignals>().ResCommandCompleted, [&] { ++completions; });

    Push("next", {{"player", "PL9"}, {"action", "rollDice"}});
    Push("rollDiceRes", {{"dice", 9}, {"playerId", "PL1"}});
    Push("movePawnRes", Moves({}));
    Push("movePawnRes", Moves({{"PW7-1", "5"}, {"PW1-1", "99"}, {"PW3-1", "20"}, {"PW1-2", "3"}}));
    Push("movePawnRes", {{"movedPawns", "unreadable"}});
    Step(1);
    // Five events went in and four completions are expected. The second look, six seconds later,
    // would catch one that completes again late.
    EXPECT_EQ(completions, 4);
    Step(6);
    EXPECT_EQ(completions, 4);

    // Of the four moves in the mixed event only PW1-2 to cell 3 takes effect; the bad ones beside
    // it neither move a pawn nor stop it.
    Json expected = Table()["pawns"];
    expected.Set("PW1-2", "3");
    EXPECT_EQ(BoardOnScreen(), expected);
}

TEST_F(TableEvents, AMoveThatOutlastsItsTimeLimitEndsWithEveryPawnInPlace)
{
    StartMatch();
    PlacePawns({{"PW1-1", "H104"}, {"PW1-2", "H104"}, {"PW1-3", "H104"}, {"PW2-1", "30"}});
    Push("movePawnRes", Moves({{"PW1-1", "Home"}, {"PW1-2", "Home"}, {"PW1-3", "Home"}, {"PW2-1", "B200"}}));
    Step(5.1);

    Json expected = Table()["pawns"];
    for (const char* pawn : {"PW1-1", "PW1-2", "PW1-3"})
        expected.Set(pawn, "Home");
    expected.Set("PW2-1", "B200");
    EXPECT_EQ(BoardOnScreen(), expected);
    // A walk that ran on past the limit would show here as a pawn moved off its final cell.
    Step(3);
    EXPECT_EQ(BoardOnScreen(), expected);
}

TEST_F(TableEvents, AResultWithoutAWinnerLeadsToTheLobby)
{
    StartMatch();
    Push("gameFinished", {{"winner", ""}});
    WaitFor("KDO_GameComplete_001");
    Step(1);
    Screenshot("ConfirmationPopup-noResult");
    Press("Home_001");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
}

} // namespace
} // namespace ostrel::test
