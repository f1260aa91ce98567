#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>
#include <optional>

/// The fixed geometry of a Ludo board.
///
/// Players are "PL1" to "PL4" and their pawns "PW1-1" to "PW4-4". Cells are the ring "1" to "52", the bases "B100" to
/// "B400", the home columns "H101" to "H405", and "Home". Offsets are design units with y up.
namespace ostrel::games::BoardRules {

constexpr int PlayerCount = 4;
constexpr int PawnsPerPlayer = 4;
constexpr int RingLength = 52;
constexpr int GridSide = 15;
constexpr double CellSide = 70;
inline const QString FinalHome = "Home";

/// Added to the place of every pawn on the ring or in a home column, and in a base.
constexpr QPointF PawnOffset{0, 5};
constexpr QPointF BasePawnOffset{0, 4};
constexpr double BasePawnSize = 72;

enum class CellKind { Path, Base, HomeColumn, FinalHome };
/// The triangles of the final home, by the side of the screen.
enum class HomeSide { Bottom, Left, Top, Right };
enum class MoveKind { FromBase, KilledToBase, ToFinalHome, KilledToStart, Walk };

/// How several pawns share a place: an offset for each, in their order of arrival.
struct SingleCellPawns {
    QList<QPointF> PawnsPositions;
    double PawnsSize = 0;
};

/// Both are empty for an id that is no player's.
QString StartCell(const QString& playerId);
/// The base, 51 cells of the ring, the home column and "Home".
QStringList PlayerPath(const QString& playerId);
/// The cells that a pawn enters, the target included. Empty unless the target lies ahead on the player's path.
QStringList GetPath(const QString& playerId, const QString& currentCellId, const QString& targetCellId);
/// The cells that it leaves on that move, the current one included.
QStringList GetPreviousPath(const QString& playerId, const QString& currentCellId, const QString& targetCellId);

/// Empty for an id that is no pawn's.
QString OwnerOf(const QString& pawnId);
CellKind KindOfCell(const QString& cellId);
/// Only the cells tell a kill from a step, so a move from the ring onto the owner's start cell is one too.
MoveKind KindOfMove(const QString& ownerId, const QString& currentCellId, const QString& targetCellId);

/// From the middle of the unturned board. None for an id that is no cell's.
std::optional<QPointF> CellCentre(const QString& cellId);
/// From the middle of a base to its spot 0 to 3.
QPointF BaseSpot(int index);
std::optional<HomeSide> SideOfSeat(const QString& seatId);
/// From the middle of the board to that of a triangle.
QPointF HomeAnchor(HomeSide side);

SingleCellPawns CellLayout(qsizetype pawnCount);
SingleCellPawns HomeLayout(HomeSide side, qsizetype pawnCount);

} // namespace ostrel::games::BoardRules
