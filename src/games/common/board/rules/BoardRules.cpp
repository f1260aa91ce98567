/*
 * Lays out the board once and answers questions about it by lookup. The first query that needs the
 * tables builds them by turning one player's quarter of the ring, base and home column into place
 * four times. That gives each cell a centre and each player an ordered path, and the path queries
 * compare positions in that list. The pawn layouts need no tables and return offsets from the
 * middle of a cell or triangle.
 */
#include "games/common/board/rules/BoardRules.h"

#include <QHash>

namespace ostrel::games::BoardRules {
namespace {

constexpr int QuarterLength = RingLength / PlayerCount;
constexpr int ColumnLength = 5;
constexpr int Middle = GridSide / 2;

/// The players' numbers, clockwise from the bottom left.
constexpr std::array<int, PlayerCount> Clockwise{1, 3, 2, 4};

/// The ring from "1" to "13", as (column, row) from the top left. The other quarters are this one, turned.
constexpr std::array<QPointF, QuarterLength> FirstQuarter{
    {{6, 13}, {6, 12}, {6, 11}, {6, 10}, {6, 9}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}, {0, 7}, {0, 6}}};
constexpr QPointF FirstBase{2.5, 11.5};
constexpr QPointF FirstColumnCell{7, 13};

// One turn takes (x, y) to (y, -x), which is clockwise because y points up: (0, -70) at the bottom
// goes to (-70, 0) on the left.
QPointF TurnedClockwise(QPointF point, int quarters)
{
    for (; quarters > 0; --quarters)
        point = {point.y(), -point.x()};
    return point;
}

struct Geometry {
    QHash<QString, QStringList> paths;
    QHash<QString, QPointF> centres;

    Geometry()
    {
        centres[FinalHome] = {};
        for (int quarter = 0; quarter < PlayerCount; ++quarter)
            AddQuarter(quarter);
    }

    void AddQuarter(int quarter)
    {
        // Rows grow downwards but offsets upwards, so the row is subtracted. "1" on square (6, 13)
        // lies at (-70, -420); turned once, the same square is "14" at (-420, 70).
        const auto place = [&](const QString& id, QPointF square) {
            centres[id] = TurnedClockwise(QPointF(square.x() - Middle, Middle - square.y()) * CellSide, quarter);
            return id;
        };
        const int start = quarter * QuarterLength;
        for (int step = 0; step < QuarterLength; ++step)
            place(QString::number(start + step + 1), FirstQuarter.at(step));

        const int player = Clockwise.at(quarter);
        QStringList& path = paths[QString("PL%1").arg(player)];
        path << place(QString("B%1").arg(player * 100), FirstBase);
        // One cell short of the ring, so the path turns off before it meets its start again.
        // Player 4 starts at 40, wraps from 52 to 1 and ends at 38.
        for (int step = 0; step < RingLength - 1; ++step)
            path << QString::number((start + step) % RingLength + 1);
        for (int step = 0; step < ColumnLength; ++step)
            path << place(QString("H%1").arg(player * 100 + step + 1), FirstColumnCell - QPointF(0, step));
        path << FinalHome;
    }
};

const Geometry& TheGeometry()
{
    // Built on the first call; the language lets only one thread do so.
    static const Geometry geometry;
    return geometry;
}

/// More pawns than any layout was drawn for stand in rows of four.
SingleCellPawns CrowdLayout(qsizetype pawnCount)
{
    constexpr int perRow = 4;
    constexpr double spacing = 16;
    // Half a row's width, so the columns lie at -24, -8, 8 and 24.
    constexpr double first = spacing * (perRow - 1) / 2;
    SingleCellPawns layout{{}, 24};
    for (int index = 0; index < pawnCount; ++index) {
        const auto [row, column] = std::div(index, perRow);
        layout.PawnsPositions << QPointF(column * spacing - first, first - row * spacing);
    }
    return layout;
}

} // namespace

QString StartCell(const QString& playerId)
{
    return PlayerPath(playerId).value(1);
}

QStringList PlayerPath(const QString& playerId)
{
    return TheGeometry().paths.value(playerId);
}

QStringList GetPath(const QString& playerId, const QString& currentCellId, const QString& targetCellId)
{
    const QStringList path = PlayerPath(playerId);
    const qsizetype from = path.indexOf(currentCellId);
    const qsizetype to = path.indexOf(targetCellId);
    // From "B100" to "2" the positions are 0 and 2, so two cells are taken from position 1. A
    // current cell off the path has position -1, and the slice then starts at the base.
    return to > from ? path.sliced(from + 1, to - from) : QStringList();
}

QStringList GetPreviousPath(const QString& playerId, const QString& currentCellId, const QString& targetCellId)
{
    const QStringList path = PlayerPath(playerId);
    const qsizetype from = path.indexOf(currentCellId);
    const qsizetype to = path.indexOf(targetCellId);
    return from >= 0 && to > from ? path.sliced(from, to - from) : QStringList();
}

QString OwnerOf(const QString& pawnId)
{
    // Only the part before the dash counts: "PW3-2" gives "PW3", then "PL3".
    const QString prefix = pawnId.section(u'-', 0, 0);
    const QString playerId = "PL" + prefix.mid(2);
    return prefix.startsWith("PW") && TheGeometry().paths.contains(playerId) ? playerId : QString();
}

CellKind KindOfCell(const QString& cellId)
{
    // "Home" also begins with an H, so it is compared first. An id that fits no test counts as a
    // ring cell.
    if (cellId == FinalHome)
        return CellKind::FinalHome;
    if (cellId.startsWith(u'B'))
        return CellKind::Base;
    return cellId.startsWith(u'H') ? CellKind::HomeColumn : CellKind::Path;
}

// The order of the tests matters: a pawn that leaves its base lands on its start cell, which the
// last test would call a kill.
MoveKind KindOfMove(const QString& ownerId, const QString& currentCellId, const QString& targetCellId)
{
    if (KindOfCell(currentCellId) == CellKind::Base)
        return MoveKind::FromBase;
    if (KindOfCell(targetCellId) == CellKind::Base)
        return MoveKind::KilledToBase;
    if (targetCellId == FinalHome)
        return MoveKind::ToFinalHome;
    return targetCellId == StartCell(ownerId) ? MoveKind::KilledToStart : MoveKind::Walk;
}

std::optional<QPointF> CellCentre(const QString& cellId)
{
    const auto& centres = TheGeometry().centres;
    const auto found = centres.constFind(cellId);
    // "Home" lies at (0, 0), so a default point could not stand for a missing cell.
    return found == centres.cend() ? std::nullopt : std::optional(*found);
}

QPointF BaseSpot(int index)
{
    constexpr double reach = 66;
    return {index % 2 == 0 ? -reach : reach, index < 2 ? reach : -reach};
}

std::optional<HomeSide> SideOfSeat(const QString& seatId)
{
    // The index becomes the enum value, so the seats must keep the order of `HomeSide`.
    const qsizetype side = QStringList{"LBSeat", "LTSeat", "RTSeat", "RBSeat"}.indexOf(seatId);
    return side < 0 ? std::nullopt : std::optional(HomeSide(side));
}

QPointF HomeAnchor(HomeSide side)
{
    return TurnedClockwise({0, -CellSide}, int(side));
}

SingleCellPawns CellLayout(qsizetype pawnCount)
{
    // Shared by 6, 7 and 8 pawns; the extra ones go into the middle column.
    const QList<QPointF> six{{-20, 23}, {20, 23}, {-20, -23}, {20, -23}, {-20, 0}, {20, 0}};
    switch (pawnCount) {
    case 1:
        return {{{0, 0}}, 65};
    case 2:
        return {{{-15, 0}, {15, 0}}, 43};
    case 3:
        return {{{-15, 13}, {15, 13}, {0, -13}}, 38};
    case 4:
        return {{{-12, 12}, {12, 12}, {-12, -12}, {12, -12}}, 38};
    case 5:
        return {{{-20, 20}, {20, 20}, {-20, -20}, {20, -20}, {0, 0}}, 36};
    case 6:
        return {six, 30};
    case 7:
        return {six + QList<QPointF>{{0, 0}}, 30};
    case 8:
        return {six + QList<QPointF>{{0, 12.5}, {0, -12.5}}, 30};
    case 9:
        return {{{-22.5, 23}, {22.5, 23}, {-22.5, -23}, {22.5, -23}, {-22.5, 0}, {22.5, 0}, {0, 23}, {0, -23}, {0, 0}},
                27};
    default:
        return CrowdLayout(pawnCount);
    }
}

SingleCellPawns HomeLayout(HomeSide side, qsizetype pawnCount)
{
    constexpr double spacing = 30;
    SingleCellPawns layout{{}, 50};
    // Centres the row on the anchor: four pawns stand at -45, -15, 15 and 45 before the turn.
    // Dividing as a double keeps the half that an even count needs.
    for (int index = 0; index < pawnCount; ++index)
        layout.PawnsPositions << TurnedClockwise({(index - double(pawnCount - 1) / 2) * spacing, 0}, int(side));
    return layout;
}

} // namespace ostrel::games::BoardRules
