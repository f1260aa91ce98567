#pragma once

#include "core/commands/MVK_Command.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "games/common/events/MatchBase.h"
#include "games/megatournament/MT_Constants.h"
#include "games/megatournament/MT_GameSignals.h"
#include "games/megatournament/game/model/MT_GameplayModel.h"

namespace ostrel::megatournament {

/// Gives a command or a mediator of an entry's game what every part of it needs.
template <class Base>
class MT_GameActor : public games::MatchBase<Base> {
protected:
    QString SocketID() const override { return MT_GameId; }
    QString TableId() const override { return gameplayModel->TableId(); }
    QString LastEventRequest() const override { return MT_SocketConstants::MT_RequestEndpoints::RequestLastEvent; }
    /// The game ends without a result, and the lobby opens.
    void CloseGame() override { gameSignals->CloseGame.Dispatch(std::nullopt); }
    QString LobbyScreen() const override { return MT_PanelConstants::MT_ScreenNames::LobbyScreen; }

    Inject<MT_GameSignals> gameSignals{this};
    Inject<MT_IGameplayModel> gameplayModel{this};
    Inject<MT_IBoardModel> boardModel{this};
};

using MT_GameCommand = MT_GameActor<MVK_Command>;

} // namespace ostrel::megatournament
