#pragma once

#include "games/common/lobby/JoinCommand.h"
#include "games/handcricket/model/HC_IGameModel.h"

namespace ostrel::handcricket {

/// Takes the player to the table type that was tapped, followed or played again: the free-game allowance, the fee and
/// the sign-in first. The table screen joins by itself.
class HC_JoinTableCommand : public games::JoinCommand {
public:
    void Execute() override;

private:
    Inject<HC_IGameModel> gameModel{this};
    HC_TableTypeVo tableTypeVo;
};

} // namespace ostrel::handcricket
