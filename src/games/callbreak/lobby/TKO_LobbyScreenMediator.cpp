/*
 * Gives the shared table lobby what is particular to Callbreak: its names, its stored
 * configuration and its join signal. The configuration and the last table live in the game model,
 * not in the lobby.
 */
#include "games/callbreak/lobby/TKO_LobbyScreenMediator.h"

#include "core/build/MVK_Constants.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"

namespace ostrel::callbreak {

QString TKO_LobbyScreenMediator::GameId() const
{
    return MVK_GameIDs::CALLBREAK;
}

QString TKO_LobbyScreenMediator::ConfirmationPopupName() const
{
    return TKO_PanelConstants::TKO_PopupNames::CONFIRMATION_POPUP;
}

// A reference into the model, so that a write through it reaches the shared `Config` and not a
// copy.
std::optional<TKO_ConfigResponseVo>& TKO_LobbyScreenMediator::StoredConfig()
{
    return gameModel->Config;
}

void TKO_LobbyScreenMediator::JoinTable(const TKO_TableTypeVo& table)
{
    gameSignals->JoinTable.Dispatch(table);
}

std::optional<TKO_TableTypeVo> TKO_LobbyScreenMediator::LastTable() const
{
    return gameModel->CurrentTableType;
}

} // namespace ostrel::callbreak
