#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/tablelobby/TableCellView.h"

namespace ostrel::games {

/// Fills its cell once it is registered, and hands a tap to the game, which joins the cell's table.
class TableCellMediator : public MVK_EventMediator {
protected:
    void OnRegister() override
    {
        MVK_EventMediator::OnRegister();
        Listen(cell->TableClickEvent, &TableCellMediator::OnTableClicked);
        cell->IsInjectionsSatisifed = true;
        cell->Initialize();
    }

    virtual void OnTableClicked() = 0;

private:
    ViewOf<TableCellView> cell{this};
};

} // namespace ostrel::games
