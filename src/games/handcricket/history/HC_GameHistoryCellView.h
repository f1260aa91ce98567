#pragma once

#include "games/common/tables/SeatedGameHistoryCellView.h"

namespace ostrel::handcricket {

using HC_GameHistoryCellVo = games::SeatedGameHistoryCellVo;

/// One entry of the game history.
class HC_GameHistoryCellView : public games::SeatedGameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedGameHistoryCellView::SeatedGameHistoryCellView;
};

} // namespace ostrel::handcricket
