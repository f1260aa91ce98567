#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace ostrel::snakesandladders {

namespace SNL_Board {
constexpr int LastTile = 100;
constexpr int TilesInARow = 10;
/// In design units, which are world units.
constexpr double TileSize = 96;
} // namespace SNL_Board

/// The centre of a tile from 1 to 100, from the board's centre with y up: tile 1 at the bottom left, the rows winding,
/// 100 at the top left. None for any other number.
std::optional<QPointF> TileCentre(int tile);
/// Tiles are coloured alternately, starting dark.
bool IsDarkTile(int tile);

/// A snake or a ladder, drawn as a piece whose up axis runs from its first tile to its second.
struct SNL_PieceGeometry {
    QPointF start;
    /// Anticlockwise from the up axis.
    double angle = 0;
    double length = 0;

    bool operator==(const SNL_PieceGeometry&) const = default;
};
/// None for a pair that is not two tiles of the board; it is logged.
std::optional<SNL_PieceGeometry> PieceGeometryOf(const QList<int>& pair);

/// What a move's `position` says.
struct SNL_MovePath {
    enum class Kind { Step, Snake, Ladder };

    int from = 0;
    int to = 0;
    /// Where a snake or a ladder takes the pawn; `to` for a step.
    int dest = 0;
    Kind kind = Kind::Step;

    /// The tiles of the walk, from the one after `from` to `to`.
    QList<int> Steps() const;
    bool operator==(const SNL_MovePath&) const = default;
};
/// None, and a logged error, for a position whose tiles are missing or off the board.
std::optional<SNL_MovePath> ParseMovePosition(const QString& position);

/// The layout of a tile for a number of player groups on it.
struct PawnPosAndSize {
    QList<QPointF> PawnPos; ///< One offset for each group, in the order of arrival; y up.
    double PawnSize = 0;
};
/// For one to four groups, at index groups − 1.
QList<PawnPosAndSize> SinglePawnTileLayouts();

/// Where one pawn stands on its tile, and its badge: "+N" on the last to arrive of a stack, empty on the others.
struct SNL_PawnPlacement {
    QString pawnId;
    QPointF position;
    double size = 0;
    QString badge;

    bool operator==(const SNL_PawnPlacement&) const = default;
};

/// The pawns on one tile, grouped by their player in the order of arrival.
class SNL_TileStack {
public:
    struct Group {
        QString key; ///< The pawn id before its hyphen.
        QStringList pawns;
    };

    /// Adds a pawn at the end of its player's group, once.
    void AddPawn(const QString& pawnId);
    void RemovePawn(const QString& pawnId);
    bool Contains(const QString& pawnId) const;
    const QList<Group>& Groups() const { return groups; }
    /// The pawns' places on `tile`. Groups beyond the four layouts are logged and left where they are.
    QList<SNL_PawnPlacement> Layout(int tile, const QList<PawnPosAndSize>& layouts) const;

private:
    QList<Group> groups;
};

/// The text before a pawn id's hyphen, which groups a player's pawns.
QString GroupKeyOf(const QString& pawnId);

} // namespace ostrel::snakesandladders
