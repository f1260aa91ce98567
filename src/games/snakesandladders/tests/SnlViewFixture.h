#pragma once

#include "support/ViewFixture.h"

namespace ostrel::snakesandladders {

/// The game's pieces on the shared view stage, laid out in one Item that fills the window.
class SnlViewFixture : public test::ViewFixture {
protected:
    /// `items` go into an Item that fills the window, with the game's module imported.
    explicit SnlViewFixture(const QByteArray& items)
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.SnakesAndLadders")
    {
        table = Show("Item { anchors.fill: parent; " + items + "}");
    }

    ~SnlViewFixture() override
    {
        EndLifetime();
        delete table;
    }

    QQuickItem* table = nullptr;
};

} // namespace ostrel::snakesandladders
