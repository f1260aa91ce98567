/*
 * Builds the hundred tiles once, replaces the drawn snakes and ladders whenever a configuration is
 * applied, and tracks how many pixels a board unit covers. Tiles and pieces both take their places
 * from the board rules, so a piece's ends meet the centres of its two tiles. The scale is read
 * from the window that the view enters.
 */
#include "games/snakesandladders/board/SNL_BoardView.h"

#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"

#include <QQuickWindow>

namespace ostrel::snakesandladders {

QList<SNL_TileView*> SNL_BoardView::TileViews()
{
    // The empty list is the guard: OnCreate fills it, and later calls only copy it out.
    if (tileViews.isEmpty()) {
        for (int number = 1; number <= SNL_Board::LastTile; ++number) {
            auto* tile = Stage::Get().Instantiate<SNL_TileView>(tileTemplate.Get(), tilesHolder);
            tile->setObjectName("Tile" + QString::number(number));
            Transform::SetLocalPosition(tile, TileCentre(number).value());
            tile->Initialise(number);
            tileViews.append(tile);
        }
    }
    QList<SNL_TileView*> tiles;
    for (const Weak<SNL_TileView>& tile : std::as_const(tileViews))
        tiles.append(tile.Get());
    return tiles;
}

void SNL_BoardView::itemChange(ItemChange change, const ItemChangeData& data)
{
    MVK_EventView::itemChange(change, data);
    if (change != ItemSceneChange || !data.window)
        return;
    // The window's scale is set on the root, which tells its items nothing: it is read as each frame is prepared, and
    // a change only redraws the layer.
    connect(data.window, &QQuickWindow::afterAnimating, this, &SNL_BoardView::ReadScale, Qt::UniqueConnection);
}

void SNL_BoardView::ReadScale()
{
    if (!window())
        return;
    // Mapping a unit square takes in the scale of all ancestors: 0.5 at a device pixel ratio of 2
    // gives 1.
    const double scale = mapRectToScene(QRectF(0, 0, 1, 1)).width() * window()->effectiveDevicePixelRatio();
    if (scale > 0 && !qFuzzyCompare(scale, pixelsPerUnit)) {
        pixelsPerUnit = scale;
        Q_EMIT PixelsPerUnitChanged();
    }
}

void SNL_BoardView::SetSnakesAndLaddersPosFromConfig(const SNL_BoardVo& board)
{
    // The member is emptied first, so the new pieces go into a fresh list.
    for (const QPointer<QQuickItem>& piece : std::exchange(pieces, {})) {
        if (piece)
            Destroy(piece);
    }
    SetSnakesAndLadders(board.snakes, snakeObject, snakeParent);
    SetSnakesAndLadders(board.ladders, ladderObject, ladderParent);
}

void SNL_BoardView::SetSnakesAndLadders(const QList<QList<int>>& pairs, QQmlComponent* piece, QQuickItem* parent)
{
    for (int index = 0; index < pairs.size(); ++index) {
        const auto geometry = PieceGeometryOf(pairs[index]);
        if (!geometry)
            continue;
        QQuickItem* drawn = Stage::Get().Instantiate(piece, parent);
        // The template may vary its colours with it.
        drawn->setProperty("index", index);
        // Only the length is set; the width stays the template's. A pair of 1 and 21 lies two rows
        // apart in one column: length 192, angle 0.
        Transform::SetSize(drawn, {drawn->width(), geometry->length + LENGTH_OFFSET});
        Transform::SetLocalPosition(drawn, geometry->start);
        Transform::SetRotation(drawn, geometry->angle);
        pieces.append(drawn);
    }
}

} // namespace ostrel::snakesandladders
