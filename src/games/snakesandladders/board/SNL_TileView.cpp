/*
 * Holds a tile's pawns twice, in a stack that knows their order and groups and in a hash that
 * finds the view for an id. Both change together, and each arrival or departure lays out the whole
 * tile again, handing every pawn found its spot and badge.
 */
#include "games/snakesandladders/board/SNL_TileView.h"

#include "games/snakesandladders/board/SNL_PawnView.h"
#include "platform/scene/Transform.h"

namespace ostrel::snakesandladders {

void SNL_TileView::Initialise(int number)
{
    tileValue = number;
    tileText->SetPlainText(QString::number(number));
    tileImage->setProperty("dark", IsDarkTile(number));
}

QPointF SNL_TileView::GetTilePosition() const
{
    return Transform::WorldPosition(this);
}

void SNL_TileView::AddPawn(SNL_PawnView* pawn)
{
    stack.AddPawn(pawn->PawnId());
    pawns.insert(pawn->PawnId(), pawn);
    SetPawnPosAndSizeOnSingleTile();
}

void SNL_TileView::RemovePawn(SNL_PawnView* pawn)
{
    if (stack.Contains(pawn->PawnId())) {
        stack.RemovePawn(pawn->PawnId());
        pawns.remove(pawn->PawnId());
    }
    SetPawnPosAndSizeOnSingleTile();
}

void SNL_TileView::SetPawnPosAndSizeOnSingleTile()
{
    // The stack's places are about the board's centre; the tile stands where the same arithmetic put it.
    const QPointF offset = GetTilePosition() - TileCentre(tileValue).value_or(QPointF());
    int order = 0;
    for (const SNL_PawnPlacement& placement : stack.Layout(tileValue, gameModel->PawnPosAndSizes())) {
        SNL_PawnView* pawn = pawns.value(placement.pawnId);
        if (!pawn)
            continue;
        pawn->Place(placement.position + offset, placement.size, ++order);
        pawn->SetPawnCountAndImage(!placement.badge.isEmpty(), placement.badge);
    }
}

} // namespace ostrel::snakesandladders
