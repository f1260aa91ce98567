#pragma once

#include "core/build/MVK_Constants.h"
#include "core/commands/MVK_Command.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/connection/GameConnection.h"

namespace ostrel::callbreak {

/// "reconnectGame" on Callbreak's connection: reopens the table of a running game, or closes one that has ended.
class TKO_ReconnectGameCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void OpenGameOverConfirmationPopup();
    void OpenLobbyScreen();

    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_GameSignals> gameSignals{this};
    games::GameConnection connection{this, MVK_GameIDs::CALLBREAK};
};

} // namespace ostrel::callbreak
