#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/tables/SeatedGameHistoryCellView.h"

namespace ostrel::snakesandladders {

using SNL_GameHistoryCellVo = games::SeatedGameHistoryCellVo;

/// One entry of the game history; the table's part says how many played.
class SNL_GameHistoryCellView : public games::SeatedGameHistoryCellView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedGameHistoryCellView::SeatedGameHistoryCellView;

protected:
    void SetTableText(const games::SeatedGameHistoryCellVo& game) override;
};

/// The row fills itself.
class SNL_GameHistoryCellMediator : public MVK_EventMediator {
public:
    ViewOf<SNL_GameHistoryCellView> view{this};
};

} // namespace ostrel::snakesandladders
