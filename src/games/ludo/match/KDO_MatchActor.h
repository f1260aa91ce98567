#pragma once

#include "core/commands/MVK_Command.h"
#include "core/panels/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"

namespace ostrel::ludo {

class KDO_IBoardModel;

/// Gives a command or a mediator what every part of the match needs.
template <class Base>
class KDO_MatchActor : public Base {
protected:
    MVK_ISocketConnection& Connection() const { return this->socketService->Ludo(); }

    /// Sends a request that only names the current table.
    void SendForTable(const QString& event) const
    {
        Connection().Send(event, KDO_TableIdSpecificVo(gameplayModel->TableId()));
    }

    /// The answer is the table's last "next".
    void RequestLastEvent() const
    {
        SendForTable(KDO_SocketConstants::KDO_RequestEndpoints::RequestLastEvent);
        MVK_Debug::Log("Last event requested for table ID" + gameplayModel->TableId());
    }

    void CloseGameToLobby()
    {
        gameSignals->CloseGame.Dispatch();
        this->OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
    }

    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    Inject<KDO_IBoardModel> boardModel{this};
};

using KDO_MatchCommand = KDO_MatchActor<MVK_Command>;

} // namespace ostrel::ludo
