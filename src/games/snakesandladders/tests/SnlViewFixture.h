#pragma once

#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "platform/injection/Injector.h"

#include "support/ViewFixture.h"

namespace ostrel::snakesandladders {

/// A table that fills the window, with the game's module imported: `items` go into it. The game's signals are bound
/// first, since the pawns listen to them as they are made.
class SnlViewFixture : public test::ViewFixture {
protected:
    explicit SnlViewFixture(const QByteArray& items)
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.SnakesAndLadders")
        , table(ShowTable(items))
    {
    }

    std::shared_ptr<SNL_GameSignals> gameSignals = std::make_shared<SNL_GameSignals>();
    QQuickItem* table = nullptr;

private:
    QQuickItem* ShowTable(const QByteArray& items)
    {
        stage.GetInjector()->Share<SNL_GameSignals>(gameSignals);
        return Show("Item { anchors.fill: parent; " + items + "}");
    }
};

} // namespace ostrel::snakesandladders
