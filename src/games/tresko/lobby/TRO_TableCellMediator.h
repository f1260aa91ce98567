#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/tresko/lobby/TRO_TableCellView.h"

namespace ostrel::tresko {

class TRO_GameSignals;

/// Joins the table type of the cell that is pressed.
class TRO_TableCellMediator : public MVK_EventMediator {
public:
    ViewOf<TRO_TableCellView> view{this};

protected:
    void OnRegister() override;

private:
    Inject<TRO_GameSignals> gameSignals{this};
};

} // namespace ostrel::tresko
