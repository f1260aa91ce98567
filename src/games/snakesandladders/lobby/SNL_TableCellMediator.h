/*
 * Turns a click on a table cell into the join signal that carries the cell's table type.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/snakesandladders/lobby/SNL_TableCellView.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"

namespace ostrel::snakesandladders {

/// A tapped table type is joined.
class SNL_TableCellMediator : public MVK_EventMediator {
public:
    ViewOf<SNL_TableCellView> view{this};

protected:
    void OnRegister() override
    {
        MVK_EventMediator::OnRegister();
        // The table type is read at the click, so a cell filled again sends its present one.
        Listen(view->TableClickEvent, [this] { gameSignals->JoinTable.Dispatch(view->TableTypeVo); });
    }

private:
    Inject<SNL_GameSignals> gameSignals{this};
};

} // namespace ostrel::snakesandladders
