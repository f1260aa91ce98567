/*
 * Plays Ludo matches through the application's own screens against a sandbox server, and compares
 * what the player sees, what the board model holds and which requests were sent. Table settings
 * are made before a match starts, and pawns are placed once it runs. The tests then script dice,
 * roll, tap and wait, because rolls, walks, kills and messages take time to play out. A check made
 * too early would read a state that is still changing. Screenshots are taken midway where the
 * moment itself matters.
 */
#include "core/model/MVK_IAppModel.h"
#include "e2e/ludo/LudoPlayer.h"
#include "games/common/board/BoardPicture.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "platform/scene/Transform.h"

#include <QQuickWindow>

namespace ostrel::test {
namespace {

using namespace ludo;
using games::BoardRules::HomeSide;

// Its helpers look pawns and seats up by id on each call and keep no pointers, so nothing in the
// fixture goes stale when a test restarts the application.
class LudoBoard : public LudoPlayer {
protected:
    /// The bots think for so long that the board stays as a test leaves it.
    LudoBoard() { SetUpTables({{"pace", 12}}); }

    KDO_Pawn* Pawn(const QString& pawnId) { return Get<KDO_IBoardModel>().FindPawn(pawnId); }
    KDO_PlayerSeat* Seat(const QString& playerId)
    {
        return KDO_PlayerSeat::Of(Get<KDO_IBoardModel>().FindPlayer(playerId));
    }

    // Follows the order of the players and of their pawns, so a test can compare it with an
    // ordered list. It covers all players, not just the one at this screen, which lets a test
    // notice that an opponent has rolled.
    QStringList MovablePawns()
    {
        QStringList movable;
        for (const KDO_Player* player : Get<KDO_IBoardModel>().Players()) {
            for (const KDO_Pawn* pawn : player->pawns) {
                if (pawn->IsMovable())
                    movable << pawn->Id();
            }
        }
        return movable;
    }

    /// Taps beside an item, whether or not anything there takes it.
    void TapBeside(QQuickItem* item, QPointF offset = {})
    {
        // The offset is in world units, where y points up: {-25, -50} lies to the left of the item
        // and below it. The sum goes back through the item's own coordinates to reach those of the
        // window.
        const QPointF point = item->mapToScene(Transform::FromWorld(item, Transform::WorldPosition(item) + offset));
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            // Qt reports the buttons still held after the event, so the release names the left
            // button as its cause but holds none. sendEvent delivers at once and takes no
            // ownership, so an event on the stack will do.
            QMouseEvent event(type, point, item->window()->mapToGlobal(point), Qt::LeftButton, held, {});
            QCoreApplication::sendEvent(item->window(), &event);
        }
        Step();
    }

    // Rolls once for each die, so every die but the last must earn another roll, as the 6 does in
    // {6, 3}. The last must leave the player a move, or the turn passes on.
    void RollAndWait(const QList<int>& dice)
    {
        ScriptDice(dice);
        for (qsizetype roll = 0; roll < dice.size(); ++roll)
            RollDice();
        WaitForMyTurn();
    }
};

TEST_F(LudoBoard, AsksWhichDieAPawnShallUse)
{
    StartMatch("classic-4-25");
    Step(4);
    EXPECT_TRUE(Shows("Board_502"));
    Screenshot("LudoScene");

    // With 6 and 3, PW1-1 can use either die, PW1-2 only the 3 (H102 to H105), and PW1-3 only the
    // 6, which brings it out of the base. PW1-4 on H105 is one step from home, so neither die fits
    // it.
    PlacePawns({{"PW1-1", "12"},
                {"PW1-2", "H102"},
                {"PW1-3", "B100"},
                {"PW1-4", "H105"},
                {"PW2-1", "33"},
                {"PW2-2", "B200"},
                {"PW3-1", "20"},
                {"PW3-2", "Home"},
                {"PW4-1", "44"},
                {"PW4-2", "B400"}});
    RollAndWait({6, 3});
    EXPECT_EQ(Seat("PL1")->OccuredDiceValue(), QList<int>({6, 3}));
    EXPECT_EQ(MovablePawns(), QStringList({"PW1-1", "PW1-2", "PW1-3"}));

    Press(Pawn("PW1-1")->pawnButton);
    Step(0.4);
    EXPECT_EQ(sandbox.Count("movePawn"), 0);
    // Cell 12 lies in the leftmost column of the board, where a chooser centred on the pawn could
    // run over the edge.
    EXPECT_GE(Transform::WorldBounds(&Find("diceChooser/options[0]")).left(), 0) << "it stays on the screen";
    Screenshot("LudoScene-chooser");

    // The 3 takes PW1-1 from 12 to 15 and leaves the 6, the one die that PW1-3 can use. With a
    // single die left there is nothing to ask, so the next move names no die.
    MovePawn("PW1-1", 3);
    EXPECT_EQ(sandbox.Last("movePawn").body["dice"], Json(3));
    EXPECT_FALSE(IsShown("diceChooser"));
    WaitForMyTurn();
    EXPECT_EQ(Seat("PL1")->OccuredDiceValue(), QList<int>({6}));

    MovePawn("PW1-3");
    WaitForBoard();
    EXPECT_EQ(BoardOnScreen()["PW1-1"], Json("15"));
    EXPECT_EQ(BoardOnScreen()["PW1-3"], Json("1"));
}

TEST_F(LudoBoard, ATapNearSeveralPawnsMovesTheNearestThatMayMove)
{
    StartMatch();
    PlacePawns({{"PW1-1", "7"}, {"PW1-2", "8"}, {"PW1-3", "B100"}, {"PW1-4", "B100"}});
    RollAndWait({2});

    TapBeside(Pawn("PW1-3"));
    EXPECT_EQ(sandbox.Count("movePawn"), 0) << "it needs a six";
    // Cell 8 is just left of cell 7, so this point leans towards PW1-2, yet PW1-1 is still the
    // nearer. The tap that follows comes while that move is under way and must not send a second
    // one.
    TapBeside(Pawn("PW1-1"), {-25, -50});
    TapBeside(Pawn("PW1-2"));
    ASSERT_EQ(sandbox.Count("movePawn"), 1);
    EXPECT_EQ(sandbox.Last("movePawn").body["pawn"], Json("PW1-1"));
}

TEST_F(LudoBoard, ATapOutOfTurnSendsNothing)
{
    SetUpTables({{"first", "PL2"}});
    ScriptDice({}, {4});
    StartMatch();
    EXPECT_FALSE(IsShown("skipButton"));
    Press("myDice");
    TapBeside(Pawn("PW1-1"));

    // A movable pawn now can only be one of PL2, whose 4 has been rolled. Neither that pawn nor
    // the player's own may answer a tap.
    WaitUntil([this] { return !MovablePawns().isEmpty(); });
    TapBeside(Pawn("PW2-1"));
    TapBeside(Pawn("PW1-1"));
    EXPECT_EQ(sandbox.Count("rollDice") + sandbox.Count("movePawn"), 0);

    RollDice();
    Press("myDice");
    EXPECT_EQ(sandbox.Count("rollDice"), 1) << "a second tap finds the roll under way";
}

TEST_F(LudoBoard, ATapOnTheDieWhileTheTurnStillPlaysRollsWhenItEnds)
{
    StartMatch();
    PlacePawns({{"PW1-1", "7"}, {"PW1-2", "B100"}, {"PW1-3", "B100"}, {"PW1-4", "B100"}});
    ScriptDice({6, 2});
    // The die, tapped again as the six is still shown: the roll it asks for comes only after that.
    RollDice();
    // Once the answer is sent, the first roll is settled but its six is still being shown. A tap
    // in this gap is kept rather than sent, so the count stays at 1 until the six has played.
    WaitUntil([this] { return !sandbox.Sent("Ludo rollDiceRes").isEmpty(); });
    TapBeside(&Find("myDice"));
    EXPECT_EQ(sandbox.Count("rollDice"), 1);
    WaitUntil([this] { return sandbox.Count("rollDice") == 2; });

    // Kept for this turn only.
    WaitForMyTurn();
    MovePawn("PW1-1", 2);
    WaitUntil([this] { return sandbox.Count("movePawn") == 1; });
    // Both dice are rolled and the 6 is still to be used, so there is no roll for this tap to ask
    // for. It must not turn into a third one later.
    TapBeside(&Find("myDice"));
    MovePawn("PW1-1", 6);
    Step(5);
    EXPECT_EQ(sandbox.Count("rollDice"), 2);
}

TEST_F(LudoBoard, AKilledPawnGoesBackToItsSpotInTheBase)
{
    StartMatch();
    // The 5 takes PW1-1 from 2 to 7, right onto PW2-3.
    PlacePawns({{"PW1-1", "2"}, {"PW2-3", "7"}});
    RollAndWait({5});
    MovePawn("PW1-1");
    Step(0.7);
    Screenshot("LudoScene-walk");
    WaitFor("PL2/pawnKill");
    Step(0.12);
    Screenshot("LudoScene-kill");

    WaitForMyTurn();
    EXPECT_TRUE(BoardMatches());
    EXPECT_FALSE(IsShown("PL2/pawnKill"));
    EXPECT_EQ(Pawn("PW1-1")->width(), 65) << "it has the cell to itself again";
    // Spots in the base count from zero, so PW2-3 belongs on spot 2. A pawn is drawn four units
    // above its spot.
    EXPECT_EQ(Transform::WorldPosition(Pawn("PW2-3")),
              Get<KDO_IBoardModel>().FindPlayer("PL2")->PlayerBaseHome->BasePawnPosition(2) + QPointF(0, 4));
}

TEST_F(LudoBoard, AKillInAMatchForPointsSendsThePawnToItsStartAndLowersTheScore)
{
    SetUpTables({{"seat", "PL3"}, {"first", "PL3"}, {"matchSeconds", 30}});
    StartMatch("furious4-4-10");
    PlacePawns({{"PW3-1", "28"}, {"PW2-1", "31"}});
    // Points are the steps walked from a player's first cell. That of PL3 is 14, so a pawn on 28
    // is worth 14.
    EXPECT_EQ(Text("LBSeat/scoreText"), "14");
    RollAndWait({3});
    MovePawn("PW3-1");
    Step(0.3);
    EXPECT_EQ(Text("LBSeat/scoreChangeText"), "+3");
    // PW3-1 lands on 31 for three more points. PW2-1 had walked four steps there from its first
    // cell, 27, and loses them all by going back to it.
    EXPECT_EQ(Text("LTSeat/scoreChangeText"), "-4");
    Screenshot("LudoScene-score");
    WaitForBoard();
    EXPECT_EQ(BoardOnScreen()["PW2-1"], Json("27"));

    WaitFor("roundlast10SecTimePanel");
    Step(1.5);
    EXPECT_EQ(Text("roundTimer"), "0:08");
    EXPECT_EQ(Text("roundlast10SecTimeText"), "8");
    Screenshot("LudoScene-lastSeconds");
}

TEST_F(LudoBoard, PawnsOnOneCellMakeRoomForEachOther)
{
    StartMatch("classic-4-25");
    PlacePawns({{"PW1-1", "9"},
                {"PW1-2", "9"},
                {"PW2-1", "9"},
                {"PW1-3", "14"},
                {"PW1-4", "14"},
                {"PW2-2", "14"},
                {"PW2-3", "14"},
                {"PW2-4", "14"},
                {"PW4-1", "14"},
                {"PW4-2", "35"},
                {"PW4-3", "35"}});
    // The list puts six pawns on cell 14. It is also the first cell of PL3, whose four pawns the
    // list leaves out, which makes ten.
    EXPECT_EQ(Pawn("PW1-3")->width(), 24) << "ten on one cell";
    EXPECT_EQ(Pawn("PW1-2")->width(), 38);
    Step(0.3);
    Screenshot("LudoScene-stacks");

    RollAndWait({1});
    MovePawn("PW1-1");
    WaitUntil([this] { return Pawn("PW1-1")->CurrentCellId() == "10"; });
    EXPECT_EQ(Pawn("PW1-1")->width(), 65);
    // Widths follow the number of pawns on the cell: 38 for three, 43 for the two that remain, and
    // 65 for one alone. The two stand side by side, 30 apart.
    EXPECT_EQ(Pawn("PW1-2")->width(), 43);
    EXPECT_EQ(Transform::WorldPosition(Pawn("PW2-1")) - Transform::WorldPosition(Pawn("PW1-2")), QPointF(30, 0));
}

TEST_F(LudoBoard, APawnThatComesHomeJoinsTheOthersInItsTriangle)
{
    SetUpTables({{"seat", "PL4"}, {"first", "PL4"}});
    StartSignedIn();
    // The choice is made after signing in but before the match starts, so that the pawns come onto
    // the board in the chosen colour.
    Get<MVK_IAppModel>().PersistentData.selectedPawnId = int(games::PawnColor::Red);
    StartMatch();
    PlacePawns({{"PW4-1", "Home"}, {"PW4-2", "H403"}, {"PW3-1", "Home"}, {"PW3-2", "Home"}, {"PW3-3", "Home"}});
    RollAndWait({3});
    MovePawn("PW4-2");
    WaitFor("pawnReach");
    Step(0.9);
    Screenshot("LudoScene-home");

    WaitUntilGone("pawnReach");
    EXPECT_EQ(Pawn("PW4-2")->GetPawnColor(), games::PawnColor::Red);
    auto& home = Find<KDO_FinalHomeCell>("Home");
    // A player's own side is at the bottom, whichever seat they have. H403 and a 3 lead exactly
    // home, and the two pawns then share the triangle evenly, 15 to either side of its middle.
    EXPECT_EQ(home.PawnIdsAt(HomeSide::Bottom), QStringList({"PW4-1", "PW4-2"}));
    EXPECT_EQ(Transform::WorldPosition(Pawn("PW4-1")) - home.WorldPosition(), QPointF(-15, -70));
    EXPECT_EQ(Transform::WorldPosition(Pawn("PW4-2")) - home.WorldPosition(), QPointF(15, -70));
}

TEST_F(LudoBoard, AnOpponentWhoLeavesIsMarkedForAWhileAndThenTakenOffTheBoard)
{
    StartMatch("quick-4-20");
    PlacePawns({{"PW3-1", "20"}, {"PW3-2", "Home"}});
    sandbox.Control("ludoLeave", {{"seat", "PL3"}});
    Step(1);
    EXPECT_TRUE(Seat("PL3")->card->playerLeft->isVisible());
    EXPECT_TRUE(Pawn("PW3-1")->isVisible());

    // This makes 5.5 seconds since PL3 left. The pawn that was already home must go too, and the
    // cell must be freed in the model, not just look empty.
    Step(4.5);
    EXPECT_FALSE(Seat("PL3")->isVisible());
    for (const char* pawn : {"PW3-1", "PW3-2"})
        EXPECT_FALSE(Pawn(pawn)->isVisible()) << pawn;
    EXPECT_THAT(Get<KDO_IBoardModel>().FindCell("20")->PawnIds(), testing::IsEmpty());
    EXPECT_TRUE(BoardMatches());
}

TEST_F(LudoBoard, SkippingAsksFirstAndCostsALife)
{
    StartMatch();
    Press("skipButton");
    WaitForPanel("ConfirmationPopup");
    EXPECT_TRUE(Text("ConfirmationPopup/messageText").startsWith("Only 3 skip chances left!"));
    Screenshot("LudoScene-skip");
    Press("noButton");
    WaitUntilGone("ConfirmationPopup");
    EXPECT_EQ(sandbox.Count("skipTurn"), 0);

    Press("skipButton");
    Press("yesButton");
    WaitForBoard();
    EXPECT_EQ(sandbox.Count("skipTurn"), 1);
    EXPECT_EQ(Table()["lives"]["PL1"], Json(2));
    EXPECT_FALSE(IsShown("skipButton"));
}

TEST_F(LudoBoard, AMissedTurnCostsALifeAndClosesTheSkipQuestion)
{
    StartMatch("quick-2-5");
    Step(6);
    Pause(6);
    Step();
    // Six seconds of play and six of pause have gone from the turn. Had the pause not counted, 9
    // would be left instead of 3.
    EXPECT_EQ(Seat("PL1")->card->timerText->PlainText(), "3s") << "time away counts";
    Screenshot("LudoScene-hurry");
    Press("skipButton");
    Step(1.5);
    EXPECT_FALSE(IsShown("skipButton")) << "too late to skip";

    WaitUntilGone("ConfirmationPopup", 3);
    EXPECT_EQ(Table()["lives"]["PL1"], Json(2));
    EXPECT_TRUE(BoardMatches());
    // The life was taken because the time ran out, not because the client sent a skip for the open
    // question.
    EXPECT_EQ(sandbox.Count("skipTurn"), 0);
}

TEST_F(LudoBoard, AMessageShowsOnceDeliveredAndLocksTheChatForThreeSeconds)
{
    StartMatch();
    Press("KDO_ChatBar/messageButton");
    Step(0.3);
    Screenshot("LudoScene-messages");
    // Holding the delivery separates sending from showing: the request is already out, but no
    // bubble may appear until the server passes the message on.
    sandbox.Intercept("deliverMessage", {.hold = true});
    // Shown in the player's language, it travels as the configuration writes it.
    Press("QuickChat_002");
    EXPECT_EQ(sandbox.Last("sendMessage").body,
              Json({{"sender", "PL1"}, {"message", "Good luck!"}, {"tableId", Table()["tableId"]}}));
    EXPECT_FALSE(IsShown("messageBG") || IsShown("LBSeat/messageImage"));

    sandbox.Restore();
    sandbox.Push("Ludo", "deliverMessage", {{"sender", "PL2"}, {"message", "<b>Well</b> played, but wait and see!"}});
    sandbox.Push("Ludo", "deliverEmoji", {{"sender", "PL2"}, {"emojiIndex", 3}});
    Step(1);
    EXPECT_EQ(Text("LBSeat/messageText"), Translated("QuickChat_002"));
    EXPECT_EQ(Text("RTSeat/messageText"), "<b>Well</b> played, but wait and see!");
    EXPECT_FALSE(IsEnabled("KDO_ChatBar/emojiButton"));
    Screenshot("LudoScene-bubbles");

    // Together with the second above this makes 3.1 seconds, just past the lock of three. The lock
    // covers the emoji button as well, although a message caused it.
    Step(2.1);
    EXPECT_FALSE(IsShown("LBSeat/messageImage"));
    EXPECT_TRUE(IsEnabled("KDO_ChatBar/emojiButton"));
}

TEST_F(LudoBoard, EmojiAreNumberedFromOneAndUnknownOnesArePassedOver)
{
    StartMatch();
    // Index 0 lies below the first emoji and 99 beyond the last. The third has a valid index, but
    // no PL9 sits at the table.
    for (const auto& [sender, index] : {std::pair{"PL2", 0}, {"PL2", 99}, {"PL9", 1}})
        sandbox.Push("Ludo", "deliverEmoji", {{"sender", sender}, {"emojiIndex", index}});
    EXPECT_FALSE(IsShown("showEmojiImage"));

    Press("KDO_ChatBar/emojiButton");
    Press("emptyBG");
    EXPECT_FALSE(IsShown("emojiBG"));
    Press("KDO_ChatBar/emojiButton");
    Step(0.3);
    Screenshot("LudoScene-emoji");
    Press("😂");
    EXPECT_EQ(sandbox.Last("sendEmoji").body["emojiIndex"], Json(2));
    EXPECT_EQ(Text("LBSeat/emojiText"), "😂");

    // The pause is longer than the lock and no step follows it, so the lock has to end by the
    // clock and not by time played.
    Pause(5);
    EXPECT_TRUE(IsEnabled("KDO_ChatBar/emojiButton")) << "time away counts";
}

TEST_F(LudoBoard, DarkModeIsKeptForTheNextStart)
{
    StartMatch("furious4-4-10");
    EXPECT_FALSE(Find<games::BoardPicture>("boardImage").IsDark());
    Press("settingsButton");
    Press("modeToggle");
    EXPECT_TRUE(Find<games::BoardPicture>("boardImage").IsDark());

    Restart();
    WaitForMatch();
    EXPECT_TRUE(Find<games::BoardPicture>("boardImage").IsDark());
    // From here on the test only prepares pictures of the dark board: pawns on the ring and in a
    // home column, a player who has left, and a die in mid-roll.
    PlacePawns({{"PW1-1", "17"}, {"PW1-2", "H102"}, {"PW2-1", "33"}, {"PW3-1", "20"}, {"PW4-1", "44"}});
    sandbox.Control("ludoLeave", {{"seat", "PL4"}});
    ScriptDice({4});
    RollDice();
    Step(0.2);
    Screenshot("LudoScene-roll");
    WaitForMyTurn();
    Step(0.4);
    Screenshot("LudoScene-dark");
}

} // namespace
} // namespace ostrel::test
