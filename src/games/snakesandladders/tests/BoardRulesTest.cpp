/*
 * Pins down the board's rules with worked positions: where tiles lie, how snakes and ladders are
 * turned and measured, how a move's text is read, and how pawns share a tile. Board positions are
 * measured from the centre with y pointing up. The stack tests add and remove pawns in sequence,
 * so each expectation depends on the steps before it.
 */
#include "games/snakesandladders/board/SNL_BoardRules.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::snakesandladders {

inline void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const SNL_PawnPlacement& placement, std::ostream* out)
{
    *out << placement.pawnId.toStdString() << " at ";
    PrintTo(placement.position, out);
    *out << " size " << placement.size << " badge '" << placement.badge.toStdString() << "'";
}

namespace {

using testing::ElementsAre;
using Kind = SNL_MovePath::Kind;

// Tiles are 96 apart and every other row runs backwards: 11 stands right above 10. Tile 91 is at x
// 432, so 95, four steps to the left, is at 432 - 4 * 96 = 48.
TEST(SnlBoard, WindsTheRowsFromTheBottomLeftToTheTopLeft)
{
    const struct {
        int tile;
        QPointF centre;
    } cases[] = {
        {1, {-432, -432}},  {10, {432, -432}}, {11, {432, -336}}, {20, {-432, -336}},
        {21, {-432, -240}}, {91, {432, 432}},  {95, {48, 432}},   {100, {-432, 432}},
    };
    for (const auto& [tile, centre] : cases)
        EXPECT_EQ(TileCentre(tile), centre) << tile;
    EXPECT_FALSE(TileCentre(0));
    EXPECT_FALSE(TileCentre(101));
    EXPECT_THAT((QList<bool>{IsDarkTile(1), IsDarkTile(2), IsDarkTile(100)}), ElementsAre(true, false, false));
}

TEST(SnlBoard, StandsASnakeOnItsHeadAndReachesItsTail)
{
    const SNL_PieceGeometry snake = PieceGeometryOf({98, 28}).value();
    EXPECT_EQ(snake.start, TileCentre(98));
    EXPECT_DOUBLE_EQ(snake.length, QLineF(*TileCentre(98), *TileCentre(28)).length());
    // The angle is counted from straight up, positive to the left, which makes the direction
    // (-sin, cos). At -90 that is (1, 0), to the right.
    const QPointF end =
        snake.start + QPointF(-std::sin(snake.angle * M_PI / 180), std::cos(snake.angle * M_PI / 180)) * snake.length;
    EXPECT_NEAR(end.x(), TileCentre(28)->x(), 1e-9);
    EXPECT_NEAR(end.y(), TileCentre(28)->y(), 1e-9);
    EXPECT_DOUBLE_EQ(PieceGeometryOf({1, 21})->angle, 0) << "straight up";
    EXPECT_DOUBLE_EQ(PieceGeometryOf({1, 2})->angle, -90) << "to the right";
    EXPECT_FALSE(PieceGeometryOf({98}));
    EXPECT_FALSE(PieceGeometryOf({0, 28}));
}

TEST(SnlBoard, ReadsStepsLaddersAndSnakesAndRefusesWhatIsOffTheBoard)
{
    EXPECT_EQ(ParseMovePosition("12,L14,33"), (SNL_MovePath{12, 14, 33, Kind::Ladder}));
    EXPECT_EQ(ParseMovePosition("40,S42,7"), (SNL_MovePath{40, 42, 7, Kind::Snake}));
    // 0 is a valid start, for a pawn not yet on the board, and a plain step ends where it lands.
    EXPECT_EQ(ParseMovePosition("0,5"), (SNL_MovePath{0, 5, 5, Kind::Step}));
    EXPECT_THAT(ParseMovePosition("0,4")->Steps(), ElementsAre(1, 2, 3, 4));
    // Steps leaves out the starting tile and stops at the snake's head; the slide to 78 is not
    // walked.
    EXPECT_THAT(ParseMovePosition("95,S97,78")->Steps(), ElementsAre(96, 97));
    // Refused are a jump without a destination, a lone number, empty text, and tiles above 100,
    // below 0 or, as a destination, 0.
    for (const char* broken : {"40,S42", "12", "", "99,101", "-1,3", "3,L5,0"})
        EXPECT_FALSE(ParseMovePosition(broken)) << broken;
}

TEST(SnlTileStack, SharesOutSpotsByPlayerInTheOrderOfArrival)
{
    SNL_TileStack stack;
    stack.AddPawn("PW2-1");
    const QPointF centre = *TileCentre(5);
    EXPECT_THAT(stack.Layout(5, SinglePawnTileLayouts()), ElementsAre(SNL_PawnPlacement{"PW2-1", centre, 75, ""}));

    stack.AddPawn("PW1-3");
    // Spots go by arrival, so player 2 keeps the first one although player 1 has joined. Size and
    // offsets depend on how many players share the tile.
    EXPECT_THAT(stack.Layout(5, SinglePawnTileLayouts()),
                ElementsAre(SNL_PawnPlacement{"PW2-1", centre + QPointF(-25, 0), 70, ""},
                            SNL_PawnPlacement{"PW1-3", centre + QPointF(25, 0), 70, ""}));
    stack.AddPawn("PW3-1");
    stack.AddPawn("PW4-2");
    const QList<SNL_PawnPlacement> four = stack.Layout(5, SinglePawnTileLayouts());
    ASSERT_EQ(four.size(), 4);
    EXPECT_EQ(four[3], (SNL_PawnPlacement{"PW4-2", centre + QPointF(-25, -25), 50, ""}));

    stack.RemovePawn("PW2-1");
    // Removing a pawn that is not there changes nothing: three players remain and take the layout
    // for three.
    stack.RemovePawn("PW9-9");
    EXPECT_EQ(stack.Layout(5, SinglePawnTileLayouts())[0],
              (SNL_PawnPlacement{"PW1-3", centre + QPointF(0, 25), 55, ""}));
}

TEST(SnlTileStack, BadgesTheTopOfAStackWithTheCountBeneathIt)
{
    const auto badges = [](const SNL_TileStack& stack, int tile) {
        QStringList shown;
        for (const SNL_PawnPlacement& placement : stack.Layout(tile, SinglePawnTileLayouts()))
            shown.append(placement.pawnId + placement.badge);
        return shown;
    };
    SNL_TileStack stack;
    stack.AddPawn("PW1-1");
    stack.AddPawn("PW1-3");
    EXPECT_THAT(badges(stack, 40), ElementsAre("PW1-1", "PW1-3+1")) << "whatever the pawns' numbers";
    stack.AddPawn("PW1-2");
    // Adding the same pawn again does not count it twice; the badge says 2 for the two pawns
    // beneath, not 3.
    stack.AddPawn("PW1-2");
    EXPECT_THAT(badges(stack, 40), ElementsAre("PW1-1", "PW1-3", "PW1-2+2"));
    stack.RemovePawn("PW1-2");
    EXPECT_THAT(badges(stack, 40), ElementsAre("PW1-1", "PW1-3+1")) << "a shrinking stack counts again";
    // The same stack shows no badge on the last tile.
    EXPECT_THAT(badges(stack, 100), ElementsAre("PW1-1", "PW1-3"));
}

TEST(SnlTileStack, LeavesAFifthPlayerWhereItIs)
{
    SNL_TileStack stack;
    for (const char* pawn : {"PW1-1", "PW2-1", "PW3-1", "PW4-1", "PW5-1"})
        stack.AddPawn(pawn);
    // The layouts used here place four players, so the fifth gets no placement and the first four
    // are still laid out.
    EXPECT_EQ(stack.Layout(7, SinglePawnTileLayouts()).size(), 4);
}

} // namespace
} // namespace ostrel::snakesandladders
