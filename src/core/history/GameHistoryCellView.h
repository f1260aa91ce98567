#pragma once

#include "core/views/MVK_CellView.h"

namespace ostrel {

class Json;

/// The base of a game's row in the game history, which finds the row by the name of its template: the game's prefix and
/// "GameHistoryCell", as in `KDO_GameHistoryCell.qml`. Rows show while no game is loaded, so they are built in.
///
/// A row is 128 high. Its template holds a `GameHistoryColumns`, as do the headings above the list.
class GameHistoryCellView : public MVK_CellView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using MVK_CellView::MVK_CellView;

    /// Reads one entry of the history and draws all of it, since rows are reused. Throws if it cannot be read.
    virtual void Initialize(const Json& entry) = 0;
};

} // namespace ostrel
