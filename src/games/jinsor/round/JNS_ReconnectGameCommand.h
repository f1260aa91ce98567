#pragma once

#include "core/build/MVK_Constants.h"
#include "core/commands/MVK_Command.h"
#include "games/common/connection/GameConnection.h"

namespace ostrel::jinsor {

class JNS_IGameModel;

/// Resumes a round of the player's when the Jinsor connection says there is one.
class JNS_ReconnectGameCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void OpenInsufficientBalancePopup();

    Inject<JNS_IGameModel> gameModel{this};
    games::GameConnection connection{this, MVK_GameIDs::JINSOR};
};

} // namespace ostrel::jinsor
