#pragma once

#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "platform/injection/Injector.h"

#include "support/ViewFixture.h"

namespace ostrel::snakesandladders {

/// A table that fills the window, with the game's module imported: `items` go into it. The game's signals and model
/// are bound first, since the pawns listen to the signals as they are made.
class SnlViewFixture : public test::ViewFixture {
protected:
    explicit SnlViewFixture(const QByteArray& items)
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.SnakesAndLadders")
        , table(ShowTable(items))
    {
    }

    std::shared_ptr<SNL_GameSignals> gameSignals = std::make_shared<SNL_GameSignals>();
    std::shared_ptr<SNL_IGameModel> gameModel = std::make_shared<SNL_GameModel>();
    QQuickItem* table = nullptr;

private:
    QQuickItem* ShowTable(const QByteArray& items)
    {
        stage.GetInjector()->Share<SNL_GameSignals>(gameSignals);
        stage.GetInjector()->Share<SNL_IGameModel>(gameModel);
        // As the table's mediator does before its first tile.
        gameModel->SetPawnPosAndSizeOnSingleTile();
        return Show("Item { anchors.fill: parent; " + items + "}");
    }
};

} // namespace ostrel::snakesandladders
