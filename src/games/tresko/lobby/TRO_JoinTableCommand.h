#pragma once

#include "games/common/lobby/JoinCommand.h"
#include "platform/injection/Inject.h"

namespace ostrel::tresko {

class TRO_IGameModel;

/// Checks that the wallet covers the table's least buy-in and that the player is signed in, then opens the table,
/// which asks to join itself.
class TRO_JoinTableCommand : public games::JoinCommand {
public:
    void Execute() override;

private:
    Inject<TRO_IGameModel> gameModel{this};
};

} // namespace ostrel::tresko
