/*
 * Checks the seats, their pawns and dice, and a row of the game history directly, without the
 * table screen or a server. The fixture sets up a board with four seated players and hands each
 * seat the board's tiles, after which the tests call the seats as the screen would. An event is
 * often given to more than one seat, and each seat has to work out from the player ids whether it
 * is concerned. The time left in a turn is passed as plain seconds, so no server clock is needed.
 */
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "games/snakesandladders/board/SNL_BoardView.h"
#include "games/snakesandladders/history/SNL_GameHistoryCellView.h"
#include "games/snakesandladders/seats/SNL_PlayerView.h"
#include "games/snakesandladders/tests/SnlViewFixture.h"
#include "platform/json/Json.h"

#include "support/Printers.h"
#include "support/SilentServices.h"

#include <gmock/gmock.h>

namespace ostrel::snakesandladders {
namespace {

SNL_PlayerVo Player(const QString& id, const QString& name, int avatar)
{
    SNL_PlayerVo player;
    player.playerId = id;
    player.playerInfo.name = name;
    player.playerInfo.avatar = avatar;
    return player;
}

/// The board and four seats round it, as the table screen lays them out, drawn offscreen.
class SnlTableView : public SnlViewFixture {
protected:
    // The seats run clockwise from the bottom left, so seat 2 lies diagonally across from seat 0.
    // The two upper ones place their parts below instead of above, and the two on the right are
    // mirrored.
    SnlTableView()
        : SnlViewFixture(R"(
                Rectangle { anchors.fill: parent; gradient: Gradient { GradientStop { position: 0; color: "#140B34" } GradientStop { position: 1; color: "#2A1566" } } }
                SNL_Board { objectName: "board"; anchors.centerIn: parent }
                SNL_PlayerSeat { objectName: "seat0"; x: 36; y: 1470 }
                SNL_PlayerSeat { objectName: "seat1"; x: 36; y: 130; placesAbove: false }
                SNL_PlayerSeat { objectName: "seat2"; x: 612; y: 130; placesAbove: false; mirrored: true }
                SNL_PlayerSeat { objectName: "seat3"; x: 612; y: 1470; mirrored: true })")
    {
        board = Find<SNL_BoardView>("board");
        board->SetSnakesAndLaddersPosFromConfig(
            {{{17, 7}, {54, 34}, {62, 19}, {98, 79}}, {{4, 14}, {28, 84}, {71, 91}}});
        const QStringList names{"Asha", "Ravi Kumar", "Meera", "User845102"};
        // Seat, player and pawn numbers go together: seat 0 gets PL1 with the number 1, whose
        // pawns are PW1-1 and so on. The tiles are handed over here because the tests go on to
        // place pawns by tile number.
        for (int seat = 0; seat < 4; ++seat) {
            auto* view = Find<SNL_PlayerView>("seat" + QString::number(seat));
            view->SetPlayerPawnsStartPosition();
            view->SetPlayerInfo(Player("PL" + QString::number(seat + 1), names[seat], seat + 2), seat + 1);
            view->SetPlayerPawnColor(games::PawnColor(ColorOfSeat(seat, 1)));
            view->SetTilesForPawns(board->TileViews());
            view->SetPlayerLives(3);
            view->ShowPlayer(true);
            seats.append(view);
        }
    }

    // Only the player and the action are filled in; the seconds left go to SetPlayerTurn on their
    // own.
    SNL_NextTurnResVo Turn(const QString& playerId)
    {
        SNL_NextTurnResVo next;
        next.playerId = playerId;
        next.action = "rollDice";
        return next;
    }

    SNL_BoardView* board = nullptr;
    QList<SNL_PlayerView*> seats;
};

TEST_F(SnlTableView, RingsTheTurnAndCuesTheCountdownForTheLocalPlayerOnly)
{
    QList<std::pair<QString, double>> sounds;
    int timeUps = 0;
    for (SNL_PlayerView* seat : seats) {
        Listen(seat->PlaySound, [&](const QString& key, double offset) { sounds.append({key, offset}); });
    }
    Listen(gameSignals->TurnTimerEnd, [&] { ++timeUps; });
    // Every seat is told of the turn, but only PL1's may act on it. With 10.3 seconds given, the
    // countdown sound is still silent at 4.7 s and has begun by 4.9 s, and the end is reported
    // once, not four times.
    for (SNL_PlayerView* seat : seats)
        seat->SetPlayerTurn(Turn("PL1"), 10.3, "PL1");
    Wait(4.7);
    EXPECT_TRUE(sounds.isEmpty());
    Wait(0.2);
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0].first, "TurnTimerCountdown");
    Wait(5);
    EXPECT_EQ(timeUps, 1);

    // On another player's turn the end of the time is still reported, which makes two, but the
    // countdown sound is not played.
    for (SNL_PlayerView* seat : seats)
        seat->SetPlayerTurn(Turn("PL2"), 10.3, "PL1");
    Wait(11);
    EXPECT_EQ(sounds.size(), 1) << "nobody counts down another's turn";
    EXPECT_EQ(timeUps, 2);
}

// The tap starts the roll before the value is known, so the dice shows 0 until SetDice brings the
// number.
TEST_F(SnlTableView, RollsUntilTheValueComesAndStopsForGoodWhenTheTurnIsCut)
{
    SNL_PlayerView* mine = seats[0];
    mine->SetPlayerTurn(Turn("PL1"), 10, "PL1");
    mine->OnDiceClick();
    Wait(2);
    EXPECT_EQ(mine->card->dice->Value(), 0);
    mine->SetDice(5, "PL1");
    Wait(0.8);
    EXPECT_EQ(mine->card->dice->Value(), 5);
    EXPECT_THAT(mine->OccurredDiceValue(), testing::ElementsAre(5));

    // The turn goes away and comes back with no frame between, so the roll has to be stopped by
    // the change itself. The new turn also starts with an empty list of rolled values.
    mine->OnDiceClick();
    mine->SetPlayerTurn(Turn("PL2"), 10, "PL1");
    mine->SetPlayerTurn(Turn("PL1"), 10, "PL1");
    Wait(3);
    EXPECT_EQ(mine->card->dice->Tumble(), 0) << "a roll cut short never rolls again by itself";
    EXPECT_TRUE(mine->OccurredDiceValue().isEmpty());

    seats[1]->SetPlayerTurn(Turn("PL2"), 10, "PL1");
    // Another player's dice rolls without a tap here, and the values of one turn add up in order:
    // 6, then 3.
    seats[1]->SetDice(6, "PL1");
    Wait(0.8);
    EXPECT_EQ(seats[1]->card->dice->Value(), 6);
    seats[1]->SetDice(3, "PL1");
    Wait(0.8);
    EXPECT_THAT(seats[1]->OccurredDiceValue(), testing::ElementsAre(6, 3));

    // Spreads the pawns for the picture: seat 1 gets tiles 20 and 28 and keeps its third pawn at
    // 0, off the board.
    for (int seat = 0; seat < 4; ++seat) {
        QList<PawnPos> positions;
        for (int pawn = 1; pawn <= 3; ++pawn)
            positions.append({QString("PW%1-%2").arg(seat + 1).arg(pawn), pawn == 3 ? 0 : 12 * seat + 8 * pawn});
        seats[seat]->SetPawnPosOnReconnect(positions);
    }
    // Two pawns of seat 2 now share tile 20 with the first pawn of seat 1, so the picture shows a
    // crowded tile.
    seats[2]->SetPawnPosOnReconnect({{"PW3-1", 20}, {"PW3-2", 20}});
    seats[0]->SetScore("37");
    Wait(0.1);
    Picture("SNL_Table");
}

TEST_F(SnlTableView, MovesTheNumberedPawnAndScoresAKillForBothSeats)
{
    QList<PawnPos> mine{{"PW1-1", 10}};
    seats[0]->SetPawnPosOnReconnect(mine);
    SNL_MovePawnResVo move;
    move.playerId = "PL1";
    move.pawnId = "PW1-1";
    move.position = "10,12";
    move.score = "12";
    for (SNL_PlayerView* seat : seats)
        seat->SetMovePawns(move);
    Wait(1);
    EXPECT_EQ(seats[0]->pawns[0]->CurrentTile(), 12);
    EXPECT_EQ(seats[0]->scoreText->Text(), "12");

    move.pawnId = "PW1-7";
    seats[0]->SetMovePawns(move);
    Wait(1);
    EXPECT_EQ(seats[0]->pawns[0]->CurrentTile(), 12) << "a pawn number beyond the seat's moves nothing";

    seats[1]->SetPawnPosOnReconnect({{"PW2-1", 12}});
    const QStringList scores{"12", "0"};
    // Both seats get the same kill. The victim's sends its pawn home and the killer's takes its
    // new score, each reading the entry of its own player number: "12" for PL1, "0" for PL2.
    seats[1]->SetPawnKill("PL1", "PL2", "PW2-1", scores, nullptr);
    seats[0]->SetPawnKill("PL1", "PL2", "PW2-1", scores, nullptr);
    Wait(1);
    EXPECT_EQ(seats[1]->pawns[0]->CurrentTile(), 0);
    EXPECT_EQ(seats[1]->scoreText->Text(), "0");
    EXPECT_EQ(seats[0]->scoreText->Text(), "12");
    // PL3 would need a third entry, but the list has one, so the score must stay and nothing be
    // read past the end.
    seats[2]->SetPawnKill("PL1", "PL3", "PW3-1", {"12"}, nullptr);
    EXPECT_EQ(seats[2]->scoreText->Text(), "0") << "a short list leaves the score";
}

TEST_F(SnlTableView, WritesAHistoryRowsServerTextsAsPlainTextAndShowsOnlyTheNewItem)
{
    auto texts = std::make_shared<test::SilentTexts>();
    texts->texts.insert("Lobby_504", "{0} players");
    stage.GetInjector()->Share<MVK_ILocalizationService>(texts);
    auto* row = stage.Instantiate<SNL_GameHistoryCellView>(QString("SNL_GameHistoryCell"), table);
    // The table id looks like markup and must appear letter for letter. The room size fills the
    // {0} of the localized text on the second line.
    row->Initialize(Json::Parse(R"({"tableId": "<b>T9</b><size=90>", "joinFee": "10", "roomSize": 4,
                                    "winLoseAmount": "18", "outcome": "won", "createdAt": "2026-12-28T10:00:00Z"})"));
    EXPECT_EQ(row->tableIdText->PlainText(), "<b>T9</b><size=90>\n4 players");
    EXPECT_EQ(row->winAmountText->Text(), ToCurrency("18"));
    // The same row is filled again, so every field missing from the new item has to be reset: the
    // fee of 10 may not linger.
    row->Initialize(Json::Parse(R"({"tableId": "T10", "winLoseAmount": "5", "outcome": "Won"})"));
    EXPECT_EQ(row->tableIdText->PlainText(), "T10\n0 players") << "a missing room size is none";
    EXPECT_EQ(row->joinFeeText->Text(), ToCurrency(""));
}

} // namespace
} // namespace ostrel::snakesandladders
