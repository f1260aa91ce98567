/*
 * Holds the board's arithmetic apart from any view: where tiles lie, how snakes and ladders are
 * placed, how a move text is read and how pawns share a tile. Pieces and pawn placements both
 * build on TileCentre, so they share one coordinate system with its origin at the middle of the
 * board. Input that cannot be used is logged and gives an empty optional.
 */
#include "games/snakesandladders/board/SNL_BoardRules.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace ostrel::snakesandladders {

using namespace SNL_Board;

std::optional<QPointF> TileCentre(int tile)
{
    if (tile < 1 || tile > LastTile)
        return std::nullopt;
    const int row = (tile - 1) / TilesInARow;
    const int along = (tile - 1) % TilesInARow;
    // Rows run in alternating directions, so odd rows count their columns backwards. If a row had
    // 10 tiles, tile 11 would get row 1, along 0 and column 9, the same column as tile 10.
    const int column = row % 2 == 0 ? along : TilesInARow - 1 - along;
    const double half = TilesInARow * TileSize / 2;
    return QPointF((column + 0.5) * TileSize - half, (row + 0.5) * TileSize - half);
}

bool IsDarkTile(int tile)
{
    // Parity alone gives a chequered board: because the rows turn back, tiles in one column of
    // neighbouring rows also differ by an odd number.
    return tile % 2 == 1;
}

std::optional<SNL_PieceGeometry> PieceGeometryOf(const QList<int>& pair)
{
    // The size is checked before indexing, so a list of any other length ends in the error below.
    const auto start = pair.size() == 2 ? TileCentre(pair[0]) : std::nullopt;
    const auto end = pair.size() == 2 ? TileCentre(pair[1]) : std::nullopt;
    if (!start || !end) {
        QStringList tiles;
        for (int tile : pair)
            tiles.append(QString::number(tile));
        MVK_Debug::LogErrorFormat("<SNL_GameplayScreenView/SetSnakesAndLadders> Not two tiles: [{0}]", tiles.join(','));
        return std::nullopt;
    }
    const QPointF along = *end - *start;
    // The angle is in degrees from the positive y axis, with the arguments swapped and x negated
    // for that. A piece along positive y gets 0, one along negative x gets 90.
    const double angle = std::atan2(-along.x(), along.y()) * 180 / std::numbers::pi;
    return SNL_PieceGeometry{*start, angle, QLineF(*start, *end).length()};
}

QList<int> SNL_MovePath::Steps() const
{
    QList<int> tiles;
    // The starting tile is left out and the landing tile included: from 3 to 6 gives 4, 5, 6. The
    // jump on to dest is not a step.
    for (int tile = from + 1; tile <= to; ++tile)
        tiles.append(tile);
    return tiles;
}

std::optional<SNL_MovePath> ParseMovePosition(const QString& position)
{
    // A plain move such as "3,7" gives from 3, to 7 and dest 7. With a snake, "12,S17,7" gives
    // from 12, to 17 and dest 7; the S or L form needs the third part.
    const QStringList parts = position.split(',');
    SNL_MovePath path;
    bool isRead = parts.size() >= 2;
    if (isRead) {
        const QString second = parts[1];
        path.from = ToInt(parts[0]);
        if (second.startsWith('S') || second.startsWith('L')) {
            path.kind = second.startsWith('S') ? SNL_MovePath::Kind::Snake : SNL_MovePath::Kind::Ladder;
            path.to = ToInt(second.mid(1));
            isRead = parts.size() >= 3;
            path.dest = isRead ? ToInt(parts[2]) : 0;
        } else {
            path.to = ToInt(second);
            path.dest = path.to;
        }
    }
    const auto isTile = [](int tile) { return tile >= 1 && tile <= LastTile; };
    // Zero is accepted for from alone, as a start before the first tile.
    if (!isRead || path.from < 0 || path.from > LastTile || !isTile(path.to) || !isTile(path.dest)) {
        MVK_Debug::LogErrorFormat("<SNL_PawnView/SetMovePawn> Unreadable position '{0}'", position);
        return std::nullopt;
    }
    return path;
}

QList<PawnPosAndSize> SinglePawnTileLayouts()
{
    // The entry at index n - 1 serves n players on a tile. It must hold at least n offsets from
    // the tile's centre, and pawns shrink as players are added.
    return {
        {{{0, 0}}, 75},
        {{{-25, 0}, {25, 0}}, 70},
        {{{0, 25}, {-25, -25}, {25, -25}}, 55},
        {{{-25, 25}, {25, 25}, {25, -25}, {-25, -25}}, 50},
    };
}

QString GroupKeyOf(const QString& pawnId)
{
    // Everything before the first hyphen is the key, so "PL1-2" gives "PL1"; an id without a
    // hyphen is its own key.
    return pawnId.section('-', 0, 0);
}

void SNL_TileStack::AddPawn(const QString& pawnId)
{
    const QString key = GroupKeyOf(pawnId);
    const auto group = std::ranges::find(groups, key, &Group::key);
    // Groups keep their order of arrival, which decides the offset each one gets. Adding a pawn
    // that is already there changes nothing.
    if (group == groups.end())
        groups.append({key, {pawnId}});
    else if (!group->pawns.contains(pawnId))
        group->pawns.append(pawnId);
}

void SNL_TileStack::RemovePawn(const QString& pawnId)
{
    const auto group = std::ranges::find(groups, GroupKeyOf(pawnId), &Group::key);
    if (group == groups.end())
        return;
    group->pawns.removeAll(pawnId);
    // Empty groups are erased because the number of groups selects the layout; one left behind
    // would shrink and shift the others.
    if (group->pawns.isEmpty())
        groups.erase(group);
}

bool SNL_TileStack::Contains(const QString& pawnId) const
{
    return std::ranges::any_of(groups, [&](const Group& group) { return group.pawns.contains(pawnId); });
}

QList<SNL_PawnPlacement> SNL_TileStack::Layout(int tile, const QList<PawnPosAndSize>& layouts) const
{
    const auto centre = TileCentre(tile);
    if (groups.isEmpty() || !centre || layouts.isEmpty())
        return {};
    if (groups.size() > layouts.size())
        MVK_Debug::LogErrorFormat("<SNL_TileView/SetPawnPosAndSizeOnSingleTile> {0} players on tile {1}", groups.size(),
                                  tile);
    // Two groups take the second layout, at 25 left and right of the centre with size 70. With
    // more groups than layouts the last layout is used, and the groups beyond it get no placement.
    const PawnPosAndSize& layout = layouts[std::min(groups.size(), layouts.size()) - 1];
    QList<SNL_PawnPlacement> placements;
    for (qsizetype g = 0; g < std::min(groups.size(), layouts.size()); ++g) {
        const QStringList& pawns = groups[g].pawns;
        for (const QString& pawn : pawns) {
            // The last to arrive is drawn on top, so it carries the count of those beneath.
            const bool isTop = pawn == pawns.last() && pawns.size() > 1 && tile != LastTile;
            // Pawns of one group share a position, so three of them show "+2" on the last. The
            // final tile shows no count.
            const QString badge = isTop ? QString("+%1").arg(pawns.size() - 1) : QString();
            placements.append({pawn, *centre + layout.PawnPos[g], layout.PawnSize, badge});
        }
    }
    return placements;
}

} // namespace ostrel::snakesandladders
