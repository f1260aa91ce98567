#pragma once

#include "games/common/lobby/JoinCommand.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"

namespace ostrel::snakesandladders {

/// Takes the player to the table type that was tapped, followed or played again: the free-game allowance, the fee and
/// the sign-in first. The table screen joins by itself.
class SNL_JoinTableCommand : public games::JoinCommand {
public:
    void Execute() override;

private:
    Inject<SNL_IGameModel> gameModel{this};
};

} // namespace ostrel::snakesandladders
