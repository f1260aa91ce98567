/*
 * Keeps the scene's objects by id, and keeps the records in step when a pawn changes place: the
 * pawn's own current cell, the cells' lists and, in the final home, the list of its side.
 * `Register` fills the look-ups and `Clear` empties them. `PlacePawn` changes the records, and the
 * cell's `CountChange` tells that it wants laying out. The layout methods turn a list of ids into
 * sizes and positions.
 */
#include "games/common/board/BoardRegistry.h"

#include "core/logging/MVK_Debug.h"
#include "platform/json/JsonFields.h"
#include "platform/scene/Transform.h"

namespace ostrel::games {

using namespace BoardRules;

// Adds to the look-ups without emptying them, so ids of an earlier board stay known unless `Clear`
// comes in between.
void BoardRegistry::Register(Board* sceneBoard, const QList<Ref<PlayerSeat>>& sceneSeats)
{
    board = sceneBoard;
    BoardImage = board->boardImage;
    for (BoardCell* cell : board->Cells())
        cells.insert(cell->Id(), cell);
    for (BoardPlayer* player : std::as_const(board->players)) {
        players.insert(player->PlayerId, player);
        for (Pawn* pawn : std::as_const(player->pawns))
            pawns.insert(pawn->Id(), pawn);
    }
    for (PlayerSeat* seat : sceneSeats)
        seats.insert(seat->Id(), seat);
    IsInitialised = true;
}

void BoardRegistry::Clear()
{
    board = nullptr;
    cells.clear();
    pawns.clear();
    players.clear();
    seats.clear();
    IsInitialised = false;
}

void BoardRegistry::CloseDiceChooser() const
{
    if (DiceValueContainer)
        DiceValueContainer->Close();
}

void BoardRegistry::LayOutCell(const BoardCell& cell) const
{
    if (const auto* base = qobject_cast<const BaseCell*>(&cell)) {
        // Each pawn has its own spot in the base, so the others stay put when one leaves.
        for (const QString& pawnId : base->PawnIds()) {
            if (Pawn* pawn = FindPawn(pawnId))
                pawn->SetPlace(base->BasePawnPosition(pawn->BaseCellPosition()) + BasePawnOffset, BasePawnSize);
        }
    } else if (cell.Id() != FinalHome) {
        // The count picks the layout and the index in the list picks the place, so one arrival can
        // shift and resize the whole stack.
        Spread(cell.PawnIds(), CellLayout(cell.PawnIds().size()), cell.WorldPosition() + PawnOffset);
    }
}

void BoardRegistry::RefreshCell(const QString& cellId) const
{
    const BoardCell* cell = FindCell(cellId);
    if (!cell) {
        MVK_Debug::LogError("<RefreshCellCommand/Execute> Index out of bound => Get boardModel Cells with cellId "
                            + cellId);
        return;
    }
    MVK_Debug::LogFormat("<RefreshCellCommand/Execute> cellId: {0}, cell.Id: {1}, cell.PawnIds: {2}", cellId,
                         cell->Id(), ToJson(cell->PawnIds()));
    LayOutCell(*cell);
}

void BoardRegistry::SnapPawnFinalHomePostions(const Pawn& pawn) const
{
    const BoardPlayer* owner = GetPlayer(pawn.Id());
    const auto side = owner && owner->Seat ? SideOfSeat(owner->Seat->Id()) : std::nullopt;
    if (!side)
        return;
    // A reference: the append below goes into the home's own list for that side.
    QStringList& pawnIds = board->home->PawnIdsAt(*side);
    if (!pawnIds.contains(pawn.Id()))
        pawnIds.append(pawn.Id());
    Spread(pawnIds, HomeLayout(*side, pawnIds.size()), board->home->WorldPosition() + HomeAnchor(*side));
}

bool BoardRegistry::PlacePawn(const QString& pawnId, const QString& cellId) const
{
    Pawn* pawn = FindPawn(pawnId);
    BoardCell* cell = FindCell(cellId);
    if (!pawn || !cell)
        return false;

    // A tween still running would go on moving the pawn after it is placed. `SetMovable(false)`
    // also brings the scale back to 1, which a move cut off while shrinking leaves smaller.
    Tween::KillAll(pawn);
    pawn->SetMovable(false);
    // `LiftPawn` reads the current cell, so it has to come before `SetCurrentCell`. A pawn that is
    // already on the cell keeps its rank in the list.
    if (pawn->CurrentCellId() != cellId)
        LiftPawn(*pawn);
    pawn->SetCurrentCell(cellId);
    cell->AddPawn(pawnId);
    // `LayOutCell` passes over the final home, so its pawns are spread from here.
    if (cellId == FinalHome)
        SnapPawnFinalHomePostions(*pawn);
    return true;
}

// Leaves the pawn's current cell id as it is, so `PlacePawn` can lift again after an animation has
// done so; the second time there is nothing to remove.
void BoardRegistry::LiftPawn(const Pawn& pawn) const
{
    BoardCell* cell = FindCell(pawn.CurrentCellId());
    if (!cell)
        return;
    cell->RemovePawn(pawn.Id());
    for (const HomeSide side : {HomeSide::Bottom, HomeSide::Left, HomeSide::Top, HomeSide::Right})
        board->home->PawnIdsAt(side).removeOne(pawn.Id());
}

void BoardRegistry::Spread(const QStringList& pawnIds, const SingleCellPawns& layout, QPointF centre) const
{
    // The layout must hold at least as many positions as there are ids. An unknown id uses up its
    // index and leaves a gap.
    for (qsizetype index = 0; index < pawnIds.size(); ++index) {
        if (Pawn* pawn = FindPawn(pawnIds[index]))
            pawn->SetPlace(centre + layout.PawnsPositions.at(index), layout.PawnsSize);
    }
}

} // namespace ostrel::games
