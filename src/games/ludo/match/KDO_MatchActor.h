#pragma once

#include "core/build/MVK_Constants.h"
#include "core/commands/MVK_Command.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "games/common/events/MatchBase.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"

namespace ostrel::ludo {

class KDO_IBoardModel;

/// What every part of the match needs: its connection, table and models. Laid over either base as MVK_Actor is, since
/// the game manager, a mediator, sends for the table and goes back to the lobby just as the match's commands do.
template <class Base>
class KDO_MatchActor : public games::MatchBase<Base> {
protected:
    QString SocketID() const override { return MVK_GameIDs::LUDO; }
    QString TableId() const override { return gameplayModel->TableId(); }
    QString LastEventRequest() const override { return KDO_SocketConstants::KDO_RequestEndpoints::RequestLastEvent; }
    void CloseGame() override { gameSignals->CloseGame.Dispatch(); }
    QString LobbyScreen() const override { return KDO_ScreenNames::LOBBY_SCREEN; }

    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    Inject<KDO_IBoardModel> boardModel{this};
};

using KDO_MatchCommand = KDO_MatchActor<MVK_Command>;

} // namespace ostrel::ludo
