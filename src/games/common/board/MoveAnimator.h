#pragma once

#include "games/common/board/BoardRegistry.h"

namespace ostrel {
class MVK_IAudioService;
}

namespace ostrel::games {

/// Plays the moves that the server has made, with their sounds and effects. Keep it a local of the routine that awaits
/// it:
///
///     const MoveAnimator animator(*boardModel, *audioService, speed);
///     co_await animator.Move("PW1-2", "17");
///
/// Stopping that routine ends the animation and its effects, and leaves the pawn where it is: finish the move with
/// `BoardRegistry::PlacePawn`.
class MoveAnimator {
public:
    /// `speed` is above 1 while events wait.
    MoveAnimator(const BoardRegistry& board, MVK_IAudioService& audio, double speed);

    /// None when the pawn or the cell is unknown, or the pawn is not on the board.
    std::optional<BoardRules::MoveKind> KindOf(const QString& pawnId, const QString& cellId) const;
    /// Ends with the pawn on that cell; at once for a move that has no kind.
    Routine Move(QString pawnId, QString cellId) const;

private:
    Routine MovePawnFromBase(Ref<Pawn> pawn, Ref<BoardCell> target) const;
    Routine MovePawnAtPath(Ref<Pawn> pawn, Ref<BoardCell> target) const;
    Routine MovePawnToFinalHome(Ref<Pawn> pawn, Ref<BoardCell> target) const;
    Routine MovePawnToBase(Ref<Pawn> pawn, Ref<BoardCell> target) const;
    Tween Walk(Pawn* pawn, const QString& targetId) const;

    const BoardRegistry& board;
    MVK_IAudioService& audio;
    double speed;
};

} // namespace ostrel::games
