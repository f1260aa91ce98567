/*
 * Declares the commands that carry a queued event to the board. They share a base that names the
 * signal for their completion, looks up the player whose turn it is and ends a command when newer
 * game state arrives. The derived Execute methods call the base's first.
 */
#pragma once

#include "games/common/events/QueuedEventCommand.h"
#include "games/common/gameplay/TurnRoutines.h"
#include "games/ludo/match/KDO_MatchActor.h"

namespace ostrel::games {
class BoardPlayer;
}

// The commands that apply the queue's events to the board.

namespace ostrel::ludo {

class KDO_QueuedEventCommand : public KDO_MatchActor<games::QueuedEventCommand> {
public:
    void Execute() override;

protected:
    Signal<>& Completion() override { return gameSignals->ResCommandCompleted; }
    /// The player whose turn it is; null before the first turn.
    games::BoardPlayer* CurrentPlayer() const;
};

class KDO_NextResCommand : public KDO_QueuedEventCommand {
public:
    void Execute() override;

private:
    void ShowLives(const QList<int>& lives);
    void PassTurn(games::BoardPlayer& previous, games::BoardPlayer& current);
    // Static because it works from its arguments alone, without reading the turn in the model.
    static void ContinueTurn(games::BoardPlayer& current, const KDO_NextResVo& next);
    void UpdateState(const KDO_NextResVo& next);
};

class KDO_RollDiceResCommand : public KDO_QueuedEventCommand {
public:
    void Execute() override;

private:
    Routine TryToCompleteAnimation(games::BoardPlayer& player, int dice, double speed, bool isHeld);
};

// The shared move handling is layered over the queued command, so pawn moves are completed and
// interrupted like the other events.
class KDO_MovePawnResCommand : public games::PawnMovesCommand<KDO_QueuedEventCommand> {
public:
    void Execute() override;
};

} // namespace ostrel::ludo
