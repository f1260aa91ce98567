/*
 * Interrupts Ludo matches by cutting the connection, losing or holding back messages and killing
 * the application, and checks that the client catches up with the server. The sandbox's table is
 * the measure: once it waits for the player, the pawns, turn state and dice on the screen must
 * agree with it. Messages are intercepted before the step that causes them, and restoring the
 * sandbox lets held ones through. Several tests then play on, since a turn that looks right might
 * still refuse input.
 */
#include "core/socket/MVK_ISocketService.h"
#include "e2e/ludo/LudoPlayer.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/match/protocol/KDO_TableRecords.h"
#include "platform/signals/Owner.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::test {
namespace {

using namespace ludo;
using testing::Contains;

const QStringList TurnEvents{"Ludo next", "Ludo rollDiceRes", "Ludo movePawnRes"};

// With an empty description, the matcher's name and `text` make up the failure message.
MATCHER_P(Mentions, text, "")
{
    return arg.contains(text);
}

class InterruptedMatch : public LudoPlayer {
protected:
    void HoldTurnEvents()
    {
        for (const QString& event : TurnEvents)
            sandbox.Intercept(event, {.hold = true});
    }

    /// Keeps the connection down for so long, and waits until the table has been sent again.
    void Cut(double seconds)
    {
        // Counted before the cut, so that a table sent right after the connection returns is not
        // missed. Being connected is not enough: until the table arrives, the screen still shows
        // the old state.
        const qsizetype before = sandbox.Sent("Ludo reconnectGame").size();
        sandbox.Disconnect("Ludo");
        Step(seconds);
        sandbox.Reconnect("Ludo");
        WaitUntil([&] { return Get<MVK_ISocketService>().Ludo().IsConnected(); });
        WaitUntil([&] { return sandbox.Sent("Ludo reconnectGame").size() > before; });
    }

    /// The server waits for the player, so by then the screen must show all that it knows.
    void ExpectTheServersTurn()
    {
        // Both sides must agree that it is this player's turn. The client alone could still
        // believe so from before the cut, and the server alone may be ahead of the animations.
        WaitUntil([this] { return IsMyTurn() && Table()["turn"] == Table()["mySeat"]; }, RoundPatience);
        const Json table = Table();
        const auto& model = Get<KDO_IGameplayModel>();
        EXPECT_TRUE(BoardMatches());
        EXPECT_EQ(model.CurrentState(), games::ToTurnState(table["action"].AsText()));

        const auto dice = FromJsonValue<QList<int>>(table["dice"]);
        QList<int> held = model.GetAllRolledDices();
        // Dice that are not there appear as NoDice in the model but are absent from the table's
        // list. The order of the rest does not matter.
        held.removeAll(KDO_IGameplayModel::NoDice);
        EXPECT_THAT(held, testing::UnorderedElementsAreArray(dice));
        EXPECT_THAT(Seat(model.MyPlayerId()).OccuredDiceValue(), testing::UnorderedElementsAreArray(dice));
    }

    KDO_PlayerSeat& Seat(const QString& playerId)
    {
        return *KDO_PlayerSeat::Of(Get<KDO_IBoardModel>().FindPlayer(playerId));
    }
};

TEST_F(InterruptedMatch, ABurstIsPlayedInOrderAndFaster)
{
    // At this pace the bots wait while the pawns are placed and the events are being held. Pace 0
    // then lets all three play within one step, so the server has reached PL1 before the screen
    // hears of any turn.
    SetUpTables({{"first", "PL3"}, {"pace", 100}});
    StartMatch("quick-4-20");
    PlacePawns({{"PW2-1", "20"}, {"PW4-1", "H403"}});
    ScriptDice({}, {6, 6, 2, 1, 6, 1, 3, 1});
    HoldTurnEvents();
    SetUpTables({{"pace", 0}});
    Step();
    ASSERT_EQ(Table()["turn"].AsText(), "PL1");
    // Shows that the events really are held; otherwise there would be no burst to play.
    EXPECT_FALSE(BoardMatches());

    sandbox.Restore();
    // At the usual pace the rolls alone would take nine seconds.
    WaitUntil([this] { return IsMyTurn(); }, 9);
    ExpectTheServersTurn();
    // The board could also come out right by skipping the moves. These lines show that the queue
    // noticed its length and played them faster.
    EXPECT_THAT(Log(), Contains(Mentions("Queue is too big")));
    EXPECT_THAT(Log(), Contains(Mentions("Move pawn animation will play with 4 speed")));
}

TEST_F(InterruptedMatch, ACutAtAnyPointOfATurnLosesNothing)
{
    constexpr double RoundSeconds = 16;
    constexpr double Interval = 0.3;
    constexpr double Tick = 0.1;
    SetUpTables({{"seat", "PL2"}, {"first", "PL2"}});
    StartMatch("classic-2-10");
    const Json opening{{"PW2-1", "H204"}, {"PW2-2", "30"},   {"PW2-3", "B200"}, {"PW2-4", "4"},
                       {"PW1-1", "36"},   {"PW1-2", "H105"}, {"PW1-3", "B100"}, {"PW1-4", "2"}};

    // Cuts after 0, 0.3, 0.6 and so on up to 15.9 seconds, all in one match. It stops at the first
    // failure, since the later points would start from a table that is already wrong.
    for (int point = 0; point * Interval < RoundSeconds && !HasFailure(); ++point) {
        SCOPED_TRACE(testing::Message() << "cut after " << point * Interval << " seconds");
        // The player brings a pawn home and kills, with dice in hand and more rolls; then the bot kills.
        PlacePawns(opening, "PL2");
        // The 6 can take PW2-2 from 30 to 36, onto PW1-1, and the 2 brings PW2-1 from H204 home;
        // each earns a further roll. The bot's 2 can take PW1-4 from 2 to 4, onto PW2-4.
        ScriptDice({6, 2, 1, 2}, {2, 1});
        for (double played = 0; played < point * Interval; played += Tick) {
            if (IsMyTurn())
                Act();
            Step(Tick);
        }
        // Back at once, while the animation still runs, or after the opponent has played on.
        Cut(point % 2 == 0 ? 0 : 3);
        ExpectTheServersTurn();
        // Acting once more shows that the restored turn can be played, and not just seen.
        Act();
        ExpectTheServersTurn();
    }
    EXPECT_EQ(sandbox.Sent("exception").size(), 0);
    EXPECT_EQ(Table()["lives"]["PL2"].AsInt(), 3);
    // These entries are written when a kill and a homecoming are shown, so the rounds did contain
    // both.
    for (const char* seen : {"PawnGotKilled", "PawnReachedHome"})
        EXPECT_EQ(Get<PreferenceFile>().GetString(seen), "true") << seen;
}

TEST_F(InterruptedMatch, ARequestThatWasLostCanBeMadeAgain)
{
    StartMatch("quick-2-5");
    ScriptDice({6, 3});
    // The 6 earns the second roll, and the move comes after both. Each request is lost once: the
    // first Act sends it in vain, the cut brings back the unchanged table, and the second Act
    // repeats it.
    for (const char* request : {"Ludo rollDice", "Ludo rollDice", "Ludo movePawn"}) {
        sandbox.Intercept(request, {.drop = true, .times = 1});
        Act();
        EXPECT_FALSE(IsMyTurn());
        Cut(1);
        ExpectTheServersTurn();
        Act();
    }
    ExpectTheServersTurn();
    EXPECT_EQ(sandbox.Sent("movePawnRes").size(), 1);
}

TEST_F(InterruptedMatch, EventsFromBeforeACutDoNotUndoWhatItBrings)
{
    StartMatch("quick-2-5");
    PlacePawns({{"PW1-1", "H104"}});
    const Json tableId = Table()["tableId"];
    // Enough to be still playing when the connection is back, and none of it true by then.
    for (const char* cell : {"Home", "1", "5", "1", "7", "1", "9", "1", "11"}) {
        const Json move{{"pawn", "PW1-1"}, {"position", cell}};
        // Only the client is told of these moves. The sandbox's own table keeps PW1-1 on H104,
        // which is what the cut brings back.
        sandbox.Push("Ludo", "movePawnRes", {{"tableId", tableId}, {"movedPawns", Json::Array({move})}});
    }
    Cut(0);
    EXPECT_TRUE(BoardMatches());
    // Long enough for a leftover move to show itself, had one survived the cut.
    Step(10);
    ExpectTheServersTurn();
}

TEST_F(InterruptedMatch, WhoLeftDuringACutIsGoneAfterIt)
{
    StartMatch("quick-4-20");
    sandbox.Intercept("playerLeftTable", {.drop = true});
    sandbox.Control("ludoLeave", {{"seat", "PL3"}});
    // The second cut checks that PL3 does not come back when the table is sent again.
    for (int cuts = 0; cuts < 2; ++cuts) {
        Cut(1);
        ExpectTheServersTurn();
        EXPECT_FALSE(Seat("PL3").isVisible());
        EXPECT_THAT(Get<KDO_IBoardModel>().FindCell("14")->PawnIds(), testing::IsEmpty());
    }
}

TEST_F(InterruptedMatch, AskingWhoLeftEndsWithTheConnectionThatLostItsAnswer)
{
    StartMatch("quick-4-20");
    Owner watch;
    QStringList left;
    watch.Listen(Get<KDO_GameSignals>().LeaveTable,
                 [&](const KDO_LeaveTableResVo& leaving, bool) { left.append(leaving.player); });
    sandbox.Intercept("Ludo leftPlayerList", {.drop = true, .times = 1});
    const int asked = sandbox.Count("Ludo getLeftPlayerList");
    Cut(1);
    WaitUntil([&] { return sandbox.Count("Ludo getLeftPlayerList") > asked; });

    // The next cut's question is answered, once.
    sandbox.Intercept("playerLeftTable", {.drop = true});
    sandbox.Control("ludoLeave", {{"seat", "PL3"}});
    Cut(1);
    ExpectTheServersTurn();
    EXPECT_FALSE(Seat("PL3").isVisible());
    // Had the question from the first connection still been waiting, the one answer could have
    // been reported twice.
    EXPECT_EQ(left, QStringList{"PL3"});
}

TEST_F(InterruptedMatch, ATableThatWasDiscardedDuringACutSaysSoAndLeadsToTheLobby)
{
    SetUpTables({{"botsReady", false}});
    OpenLobby();
    PressTable("quick-2-5");
    WaitFor("waitingForPlayersScreen");
    // Only the reconnection can tell.
    sandbox.Intercept("discardGame", {.drop = true});
    // Outlasts the time for which the server keeps a table without enough players.
    Cut(40);
    WaitFor("KDO_Match_503");
    Press("KDO_Match_504");
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
    EXPECT_FALSE(IsBoardShown());
}

TEST_F(InterruptedMatch, AMatchThatEndedDuringACutShowsItsResult)
{
    StartMatch("furious4-4-10");
    sandbox.Disconnect("Ludo");
    // A shared win, in which `winner` names the other player.
    sandbox.Control("ludoFinish", {{"winners", Json::Array({"PL3", "PL1"})}});
    sandbox.Reconnect("Ludo");
    WaitForPanel(KDO_ScreenNames::WINNER_SCREEN);
    EXPECT_FALSE(IsBoardShown());
}

TEST_F(InterruptedMatch, ARestartResumesTheTurnWithItsDiceAndScores)
{
    // A turn of 60 seconds leaves time to restart before it runs out.
    SetUpTables({{"seat", "PL4"}, {"first", "PL4"}, {"turnSeconds", 60}});
    StartMatch("furious4-4-10");
    PlacePawns({{"PW4-1", "Home"}, {"PW4-2", "H402"}, {"PW1-1", "20"}, {"PW3-1", "20"}, {"PW3-2", "Home"}});
    ScriptDice({6, 2});
    RollDice();
    RollDice();

    Kill();
    Start();
    WaitForMatch();
    ExpectTheServersTurn();
    const Json scores = Table()["scores"];
    for (const auto& [playerId, score] : scores.Members())
        EXPECT_EQ(Seat(playerId).scoreText->PlainText(), QString::number(score.AsInt())) << qPrintable(playerId);
    EXPECT_FALSE(IsShown("waitingForPlayersScreen"));
    Screenshot("KDO_GameplayScreen_Bundle-resumed");

    PlayMyTurn();
    ExpectTheServersTurn();
    FinishMatch(true);
    WaitForPanel(KDO_ScreenNames::WINNER_SCREEN);
    // The restart went back to its table instead of joining another.
    EXPECT_EQ(sandbox.Count("joinTable"), 1);
}

TEST_F(InterruptedMatch, ARestartMissesNoMoveThatIsMadeWhileTheSceneLoads)
{
    SetUpTables({{"first", "PL2"}, {"pace", 100}, {"turnSeconds", 200}});
    StartMatch("quick-2-5");
    Kill();

    // The table's state, and right behind it a whole turn.
    sandbox.Intercept("Ludo reconnectGame", {.hold = true});
    // Both the state and the turn's events are held until the server has played PL2's turn. They
    // then arrive together while the match is still loading, and none may be lost.
    HoldTurnEvents();
    Start();
    WaitForPanel(KDO_ScreenNames::LOBBY_SCREEN);
    WaitUntil([&] { return Get<MVK_ISocketService>().Ludo().IsConnected(); });
    ScriptDice({}, {4});
    SetUpTables({{"pace", 0}});
    Step();
    ASSERT_EQ(Table()["turn"].AsText(), "PL1");
    sandbox.Restore();

    WaitForMatch();
    ExpectTheServersTurn();
}

} // namespace
} // namespace ostrel::test
