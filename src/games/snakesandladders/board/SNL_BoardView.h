#pragma once

#include "games/snakesandladders/board/SNL_TileView.h"
#include "games/snakesandladders/config/SNL_ConfigResponseVo.h"

#include <QQmlComponent>

namespace ostrel::snakesandladders {

/// The board of the table screen: the hundred tiles, placed by arithmetic, and the snakes and ladders drawn from the
/// configuration.
class SNL_BoardView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    /// Its pivot is the board's centre.
    SCENE_REF(QQuickItem, tilesHolder)
    SCENE_REF(QQmlComponent, tileTemplate)
    /// Pieces whose pivot is their start end and whose length runs up.
    SCENE_REF(QQmlComponent, snakeObject)
    SCENE_REF(QQmlComponent, ladderObject)
    SCENE_REF(QQuickItem, snakeParent)
    SCENE_REF(QQuickItem, ladderParent)
    /// Window pixels to a unit of the board, for a layer that holds it at the resolution it is shown in.
    Q_PROPERTY(double pixelsPerUnit READ PixelsPerUnit NOTIFY PixelsPerUnitChanged)

public:
    static constexpr double LENGTH_OFFSET = 0;

    using MVK_EventView::MVK_EventView;

    /// Tile n at index n − 1.
    QList<SNL_TileView*> TileViews();
    void SetSnakesAndLaddersPosFromConfig(const SNL_BoardVo& board);
    double PixelsPerUnit() const { return pixelsPerUnit; }

Q_SIGNALS:
    void PixelsPerUnitChanged();

protected:
    void OnCreate() override { TileViews(); }
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void ReadScale();
    void SetSnakesAndLadders(const QList<QList<int>>& pairs, QQmlComponent* piece, QQuickItem* parent);

    QList<Weak<SNL_TileView>> tileViews;
    QList<QPointer<QQuickItem>> pieces;
    double pixelsPerUnit = 1;
};

} // namespace ostrel::snakesandladders
