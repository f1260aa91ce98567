#pragma once

#include "support/ViewFixture.h"

namespace ostrel::games {

/// The view fixture with a table that fills the window: `items` go into it, with the game's module `uri` imported.
class SeatedViewFixture : public test::ViewFixture {
protected:
    SeatedViewFixture(const QByteArray& uri, const QByteArray& items)
        : ViewFixture("import QtQuick; import Ostrel.Ui; import " + uri)
        , table(Show("Item { anchors.fill: parent; " + items + "}"))
    {
    }

    QQuickItem* table = nullptr;
};

} // namespace ostrel::games
