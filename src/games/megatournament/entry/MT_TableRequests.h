#pragma once

#include "games/common/events/ReadyCommand.h"
#include "games/megatournament/game/MT_GameActor.h"

// The requests of an entry's game.

namespace ostrel::megatournament {

/// "readyToStart", for a fresh game only: a resumed one is under way already.
class MT_SendReadyCommand : public MT_GameActor<games::ReadyCommand> {
public:
    void Execute() override;
};

class MT_RollDiceReqCommand : public MT_GameCommand {
public:
    void Execute() override;
};

class MT_MovePawnReqCommand : public MT_GameCommand {
public:
    void Execute() override;
};

class MT_SkipTurnReqCommand : public MT_GameCommand {
public:
    void Execute() override;
};

/// Leaves the game early; the "gameFinished" that answers it closes the game. A game that the server says is over
/// already, whose end never came, closes to the lobby, so that the player is not left at a board that nothing moves.
class MT_LeaveTableReqCommand : public MT_GameCommand {
public:
    void Execute() override;
    void Release() override;

private:
    void OnException(const MVK_SocketVo& event);
};

} // namespace ostrel::megatournament
