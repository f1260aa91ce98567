/*
 * Drives the board and its pawns offscreen and compares where they end up with the positions the
 * tiles report. The fixture's constructor gives the board its snakes and ladders, then adds five
 * pawns that work on the board's own tile views. The tests place pawns by tile number, hand them
 * moves as text paths and let time pass with Wait before they look, so the durations are part of
 * what is checked. Tile numbers start at 1 and list indexes at 0: tile 23 is tiles[22].
 */
#include "games/snakesandladders/board/SNL_BoardView.h"
#include "games/snakesandladders/board/SNL_PawnView.h"
#include "games/snakesandladders/tests/SnlViewFixture.h"
#include "platform/scene/Transform.h"

#include "support/Printers.h"

#include <QQmlProperty>
#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace ostrel::snakesandladders {
namespace {

using testing::ElementsAre;

/// The board with a few pawns, drawn offscreen.
class SnlBoardView : public SnlViewFixture {
protected:
    SnlBoardView()
        : SnlViewFixture("SNL_Board { objectName: 'board'; anchors.centerIn: parent }"
                         "Item { objectName: 'pawns'; anchors.fill: parent }"
                         "Item { objectName: 'puff'; visible: false }")
    {
        board = Find<SNL_BoardView>("board");
        SNL_BoardVo layout;
        // The pairs run from the tile a pawn lands on to the tile it is taken to: a snake down, as
        // 54 to 34, a ladder up, as 4 to 14. The paths in the tests below rely on these two.
        layout.snakes = {{17, 7}, {54, 34}, {62, 19}, {98, 79}, {87, 36}};
        layout.ladders = {{4, 14}, {9, 31}, {28, 84}, {71, 91}};
        board->SetSnakesAndLaddersPosFromConfig(layout);
        for (const QString id : {"PW1-1", "PW1-2", "PW1-3", "PW2-1", "PW3-1"})
            pawns.append(AddPawn(id));
    }

    // Reads the player's number from the third character of the id: "PW2-1" gives the player "PL2"
    // and the colour 2 - 1 = 1.
    SNL_PawnView* AddPawn(const QString& id)
    {
        auto* holder = Find<QQuickItem>("pawns");
        auto* pawn = stage.Instantiate<SNL_PawnView>(QString("SNL_Pawn"), holder);
        pawn->SetIdentity(id, "PL" + id.mid(2, 1));
        pawn->SetTiles(board->TileViews());
        pawn->SetPawnColor(games::PawnColor(id.mid(2, 1).toInt() - 1));
        // The list does not hold the new pawn yet, so the first stands at x 100, the second at 180
        // and the fifth at 420. The place is set before SetPawnStartPosition, so that the pawns do
        // not share a start.
        Transform::SetWorldPosition(pawn, {80.0 * pawns.size() + 100, 150});
        pawn->SetPawnStartPosition();
        return pawn;
    }

    SNL_BoardView* board = nullptr;
    // Indexes 0 to 2 are the pawns of PL1, 3 is the one of PL2 and 4 the one of PL3.
    QList<SNL_PawnView*> pawns;
};

// The rows of ten turn at their ends: tile 11 lies right above tile 10, and tile 100 above tile 1.
// Positions grow upwards, 96 units to a tile.
TEST_F(SnlBoardView, PlacesTheTilesByTheirNumbers)
{
    const QList<SNL_TileView*> tiles = board->TileViews();
    ASSERT_EQ(tiles.size(), 100);
    const QPointF first = tiles[0]->GetTilePosition();
    EXPECT_EQ(tiles[9]->GetTilePosition() - first, QPointF(9 * 96, 0));
    EXPECT_EQ(tiles[10]->GetTilePosition() - first, QPointF(9 * 96, 96));
    EXPECT_EQ(tiles[99]->GetTilePosition() - first, QPointF(0, 9 * 96));
    EXPECT_EQ(tiles[41]->TileValue(), 42);
}

/// The share of the pixels of `area` that differ by more than 8 in a channel: antialiased edges round apart.
double ShareChanged(const QImage& before, const QImage& after, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            // The comparisons are joined by ||, so a pixel adds at most 1 however many of its
            // channels differ.
            changed += std::abs(a.red() - b.red()) > 8 || std::abs(a.green() - b.green()) > 8
                || std::abs(a.blue() - b.blue()) > 8;
        }
    }
    return double(changed) / (area.width() * area.height());
}

// Kept at a resolution of its own, it would come out blurred, shifted or squeezed into the board's bounds.
TEST_F(SnlBoardView, KeepsTheBoardAsOnePictureThatLooksAsIfDrawnDirectly)
{
    auto* picture = Find<QQuickItem>("boardPicture");
    ASSERT_TRUE(QQmlProperty::read(picture, "layer.enabled").toBool());
    // The first drawing lays the layer down.
    stage.Window().grabWindow();
    const QImage layered = stage.Window().grabWindow();
    QQmlProperty::write(picture, "layer.enabled", false);
    const QImage direct = stage.Window().grabWindow();
    // toAlignedRect rounds outwards, so the cut with the image's rectangle keeps the pixel reads
    // inside the image.
    const QRect area = picture->mapRectToScene(picture->boundingRect()).toAlignedRect() & layered.rect();
    EXPECT_LT(ShareChanged(layered, direct, area), 0.02);
}

TEST_F(SnlBoardView, StacksPawnsWithTheirBadgeAndWalksThemUpALadder)
{
    const QList<SNL_TileView*> tiles = board->TileViews();
    pawns[0]->SetPawnPosOnReconnection(23);
    pawns[1]->SetPawnPosOnReconnection(23);
    pawns[3]->SetPawnPosOnReconnection(23);
    pawns[4]->SetPawnPosOnReconnection(66);
    // Tile 23 now holds two pawns of PL1 and one of PL2. The second of the pair carries the badge,
    // which counts the other one, and the pawn of PL2 stands 25 units to the side.
    EXPECT_FALSE(pawns[0]->pawnCountObject->isVisible());
    EXPECT_TRUE(pawns[1]->pawnCountObject->isVisible());
    EXPECT_EQ(pawns[1]->pawnCountText->Text(), "+1");
    EXPECT_EQ(Transform::WorldPosition(pawns[3]) - tiles[22]->GetTilePosition(), QPointF(25, 0));
    Picture("SNL_Board");

    int moved = 0;
    Listen(pawns[2]->PawnMoved, [&] { ++moved; });
    SNL_MovePawnResVo move;
    // Leaves the start, 0, reaches tile 4, marked L for its ladder, and ends on 14.
    move.position = "0,L4,14";
    pawns[2]->SetMovePawn(move);
    // The walk is still under way after 0.3 s: PawnMoved has not fired, and tile 4, which the pawn
    // merely passes, does not list it.
    Wait(0.3);
    EXPECT_EQ(moved, 0);
    EXPECT_FALSE(tiles[3]->Stack().Contains("PW1-3"));
    Wait(1);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(pawns[2]->CurrentTile(), 14);
    EXPECT_EQ(Transform::WorldPosition(pawns[2]), tiles[13]->GetTilePosition());
}

TEST_F(SnlBoardView, SettlesAMoveAtOnceAndSendsAKilledPawnHome)
{
    const QList<SNL_TileView*> tiles = board->TileViews();
    pawns[3]->SetPawnPosOnReconnection(40);
    SNL_MovePawnResVo move;
    move.position = "40,S54,34";
    pawns[3]->SetMovePawn(move);
    Wait(0.1);
    pawns[3]->CompleteAllTweens(true);
    EXPECT_EQ(pawns[3]->CurrentTile(), 34);
    EXPECT_TRUE(tiles[33]->Stack().Contains("PW2-1"));

    // Read while the pawn still stands at its start, for the comparison after the kill.
    const QPointF start = Transform::AnchoredPosition(pawns[4]);
    // Joins PW2-1 on tile 34, so that the kill also has to bring the pawn left behind back to the
    // tile's own position.
    pawns[4]->SetPawnPosOnReconnection(34);
    auto* puff = Find<QQuickItem>("puff");
    pawns[4]->KillPawn(puff);
    Wait(0.3);
    // The tile number and the stack are settled within 0.3 s; the place on the board is looked at
    // 0.5 s later.
    EXPECT_EQ(pawns[4]->CurrentTile(), 0);
    EXPECT_FALSE(tiles[33]->Stack().Contains("PW3-1"));
    EXPECT_EQ(Transform::WorldPosition(pawns[3]), tiles[33]->GetTilePosition()) << "alone again on its tile";
    Wait(0.5);
    EXPECT_EQ(Transform::AnchoredPosition(pawns[4]), start);

    // A burst moves a killed pawn again before its kill takes its first step: it enters from its start.
    pawns[4]->SetPawnPosOnReconnection(34);
    pawns[4]->KillPawn(puff);
    move.position = "0,3";
    pawns[4]->SetMovePawn(move);
    pawns[4]->CompleteAllTweens(true);
    EXPECT_FALSE(puff->isVisible());
    Wait(1);
    EXPECT_EQ(pawns[4]->CurrentTile(), 3);
    EXPECT_EQ(Transform::WorldPosition(pawns[4]), tiles[2]->GetTilePosition());
    EXPECT_FALSE(tiles[33]->Stack().Contains("PW3-1"));

    int sounds = 0;
    Listen(pawns[2]->PlaySound, [&](const QString&) { ++sounds; });
    // This pawn was not placed in this test, so it is still at its start.
    pawns[2]->KillPawn(puff);
    Wait(1);
    EXPECT_EQ(sounds, 0) << "a pawn at its start has nothing to lose";
}

} // namespace
} // namespace ostrel::snakesandladders
