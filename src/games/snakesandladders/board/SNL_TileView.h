#pragma once

#include "core/views/MVK_EventView.h"
#include "games/snakesandladders/board/SNL_BoardRules.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "ui/text/Label.h"

namespace ostrel::snakesandladders {

class SNL_PawnView;

/// One of the hundred tiles. It keeps the pawns that stand on it and lays them out.
class SNL_TileView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    /// Has a `dark` property.
    SCENE_REF(QQuickItem, tileImage)
    SCENE_REF(ostrel::Label, tileText)

public:
    using MVK_EventView::MVK_EventView;

    void Initialise(int number);
    int TileValue() const { return tileValue; }
    QPointF GetTilePosition() const;

    void AddPawn(SNL_PawnView* pawn);
    void RemovePawn(SNL_PawnView* pawn);
    const SNL_TileStack& Stack() const { return stack; }

private:
    Inject<SNL_IGameModel> gameModel{this};
    void SetPawnPosAndSizeOnSingleTile();

    int tileValue = 0;
    SNL_TileStack stack;
    QHash<QString, Weak<SNL_PawnView>> pawns;
};

} // namespace ostrel::snakesandladders
