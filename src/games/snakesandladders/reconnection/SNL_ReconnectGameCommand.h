#pragma once

#include "core/build/MVK_Constants.h"
#include "core/commands/MVK_Command.h"
#include "games/common/connection/GameConnection.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"

namespace ostrel::snakesandladders {

/// Reopens the table of a game that still runs, for the table screen to replay; or says that it is over.
class SNL_ReconnectGameCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void OpenGameOverConfirmationPopup();

    Inject<SNL_IGameModel> gameModel{this};
    games::GameConnection connection{this, MVK_GameIDs::SNAKES_AND_LADDERS};
};

} // namespace ostrel::snakesandladders
