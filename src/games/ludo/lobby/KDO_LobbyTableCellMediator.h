/*
 * Turns a click on a table row into the JoinTable signal. The table is read from the view at the
 * time of the click, so a recycled row joins the table it currently shows.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/lobby/KDO_LobbyTableCellView.h"
#include "games/ludo/match/KDO_GameSignals.h"

namespace ostrel::ludo {

class KDO_LobbyTableCellMediator : public MVK_EventMediator {
public:
    ViewOf<KDO_LobbyTableCellView> view{this};

protected:
    void OnRegister() override
    {
        MVK_EventMediator::OnRegister();
        Listen(view->TableClickEvent, &KDO_LobbyTableCellMediator::OnTableClicked);
    }

private:
    void OnTableClicked() { gameSignals->JoinTable.Dispatch(view->TableTypeVo); }

    Inject<KDO_GameSignals> gameSignals{this};
};

} // namespace ostrel::ludo
