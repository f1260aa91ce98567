/*
 * Supplies the shared table lobby with Hand Cricket's game id, popup name and configuration store,
 * and turns a chosen table into the JoinTable signal.
 */
#include "games/handcricket/lobby/HC_LobbyScreenMediator.h"

#include "core/build/MVK_Constants.h"
#include "games/handcricket/model/HC_Constants.h"
#include "games/handcricket/model/HC_GameSignals.h"
#include "games/handcricket/model/HC_IGameModel.h"
#include "games/handcricket/protocol/HC_SocketConstants.h"

#if !OSTREL_PRODUCTION
#include "games/handcricket/lobby/standins/HC_DeveloperKeys.h"
#endif

namespace ostrel::handcricket {

void HC_LobbyScreenMediator::OnRegister()
{
    TableLobby::OnRegister();
#if !OSTREL_PRODUCTION
    // A developer's hook that nothing answers; a release build has none.
    developerKeys = std::make_unique<HC_DeveloperKeys>(
        Guard([this] { connection.Send(HC_SocketConstants::HC_RequestEndpoints::FlushRedis, MVK_SocketVo()); }));
#endif
}

QString HC_LobbyScreenMediator::GameId() const
{
    return MVK_GameIDs::HAND_CRICKET;
}

QString HC_LobbyScreenMediator::ConfirmationPopupName() const
{
    return HC_PanelConstants::HC_PopupNames::CONFIRMATION_POPUP;
}

std::optional<HC_ConfigResponseVo>& HC_LobbyScreenMediator::StoredConfig()
{
    // This is a reference to the model's own optional, so what the lobby stores here is also what
    // the chat reads its quick messages from.
    return gameModel->Config;
}

void HC_LobbyScreenMediator::JoinTable(const HC_TableTypeVo& table)
{
    // The selection is not recorded here: HC_JoinTableCommand writes SelectedTable once its checks
    // pass.
    gameSignals->JoinTable.Dispatch(table);
}

} // namespace ostrel::handcricket
