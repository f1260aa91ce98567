/*
 * Declares the link between one row of the list and the join: the view reports the clicked table,
 * and the mediator decides what follows.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/search/KDO_OngoingGameItemView.h"

namespace ostrel::ludo {

class KDO_GameSignals;

class KDO_OngoingGameItemMediator : public MVK_EventMediator {
public:
    ViewOf<KDO_OngoingGameItemView> view{this};

protected:
    void OnRegister() override;

private:
    void OnPlayClicked(const KDO_TableTypeVo& table);

    Inject<KDO_GameSignals> gameSignals{this};
};

} // namespace ostrel::ludo
