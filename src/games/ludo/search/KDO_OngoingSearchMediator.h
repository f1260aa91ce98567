/*
 * Declares the mediator that ties the list of searches to the server: signals switch the
 * subscription, the connection brings the entries, and the two models supply the tables and the
 * fee used to sort them.
 */
#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/match/protocol/KDO_Connection.h"
#include "games/ludo/search/KDO_OngoingSearchView.h"

namespace ostrel::ludo {

class KDO_GameSignals;
class KDO_IGameModel;
class KDO_IGameplayModel;

class KDO_OngoingSearchMediator : public MVK_EventMediator {
public:
    ViewOf<KDO_OngoingSearchView> view{this};

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Subscribe();
    void OnMatchingTablesReceived(const MVK_SocketVo& socketVo);

    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameModel> gameModel{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    KDO_Connection connection{this};
};

} // namespace ostrel::ludo
