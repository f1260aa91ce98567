#pragma once

#include "games/common/events/QueuedEventCommand.h"
#include "games/common/gameplay/TurnRoutines.h"
#include "games/megatournament/game/MT_GameActor.h"

// The commands that apply the queue's events to the board.

namespace ostrel::megatournament {

class MT_QueuedEventCommand : public MT_GameActor<games::QueuedEventCommand> {
public:
    void Execute() override;

protected:
    Signal<>& Completion() override { return gameSignals->ResCommandCompleted; }
};

/// The player's turn: lives, timer, highlights, and what the input may do.
class MT_NextResCommand : public MT_QueuedEventCommand {
public:
    void Execute() override;
};

class MT_RollDiceResCommand : public MT_QueuedEventCommand {
public:
    void Execute() override;

private:
    Routine TryToCompleteAnimation(MT_Player& player, int dice, double speed);
};

/// Plays the pawns of a move answer in turn; a game that ends meanwhile cuts it short where it is.
class MT_MovePawnResCommand : public games::PawnMovesCommand<MT_QueuedEventCommand> {
public:
    void Execute() override;

private:
    MT_MovePawnResVo movePawnResVo;
};

/// Nothing dispatches it: no answer to a skip is handled.
class MT_SkipTurnResCommand : public MT_GameCommand {
public:
    void Execute() override;
};

} // namespace ostrel::megatournament
