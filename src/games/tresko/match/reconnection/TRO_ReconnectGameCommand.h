#pragma once

#include "core/build/MVK_Constants.h"
#include "core/commands/MVK_Command.h"
#include "games/common/connection/GameConnection.h"
#include "platform/injection/Inject.h"

namespace ostrel::tresko {

class TRO_IGameModel;

/// Takes over a table that the server still runs, or tells a player at a table that its game is over.
class TRO_ReconnectGameCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<TRO_IGameModel> gameModel{this};
    games::GameConnection connection{this, MVK_GameIDs::TRESKO};
};

} // namespace ostrel::tresko
