/*
 * Keeps the list of other players' searches live while its screen is open. It subscribes on
 * registering and again on each new connection, turns every readable answer into rows through
 * OfferedSearches, and ends the subscription on removal.
 */
#include "games/ludo/search/KDO_OngoingSearchMediator.h"

#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"

namespace ostrel::ludo {

void KDO_OngoingSearchMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->closeButtonClicked, [this] { OpenScreen(KDO_ScreenNames::LOBBY_SCREEN); });
    // The server forgets a subscription with its connection.
    connection.ListenOwn(socketSignals->Connected, this, &KDO_OngoingSearchMediator::Subscribe);
    // Set up before the first Subscribe, so that a quick answer finds its listener.
    connection.Listen(KDO_SocketConstants::KDO_ResponseEndpoints::GetMatchingTables, this,
                      &KDO_OngoingSearchMediator::OnMatchingTablesReceived);
    Subscribe();
}

void KDO_OngoingSearchMediator::OnRemove()
{
    gameSignals->PubSubMatchingList.Dispatch(false);
}

void KDO_OngoingSearchMediator::Subscribe()
{
    gameSignals->PubSubMatchingList.Dispatch(true);
}

void KDO_OngoingSearchMediator::OnMatchingTablesReceived(const MVK_SocketVo& socketVo)
{
    const auto entries = ReadEvent<QList<KDO_OngoingGamesDetails>>(socketVo);
    // Without the config there are no tables to match the entries against, so the view is left as
    // it was. EntryAmount, the fee of the player's own search, decides the order of the rows.
    if (entries && gameModel->Config)
        view->InitActiveMatchList(OfferedSearches(*entries, gameModel->Config->ludoTables, gameplayModel->EntryAmount));
}

} // namespace ostrel::ludo
