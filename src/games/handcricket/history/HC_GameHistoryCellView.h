#pragma once

#include "core/views/MVK_EventMediator.h"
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

/// The row fills itself.
class HC_GameHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<HC_GameHistoryCellView> view{this};
};

} // namespace ostrel::handcricket
