/*
 * Passes a cell's press on as a join of the table type it holds.
 */
#include "games/tresko/lobby/TRO_TableCellMediator.h"

#include "games/tresko/match/TRO_GameSignals.h"

namespace ostrel::tresko {

void TRO_TableCellMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->TableClickEvent, [this] { gameSignals->JoinTable.Dispatch(view->TableTypeVo); });
    // Set before the refresh, so the refresh already sees it.
    view->IsInjectionsSatisifed = true;
    view->RefreshCellView();
}

} // namespace ostrel::tresko
