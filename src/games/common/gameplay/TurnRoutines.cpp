/*
 * Shows what the server has answered: a rolled die on a player's seat, and the pawns of a move one
 * after another. The list of moves is the state that Play and Finish share. Both work on its first
 * entry and drop it through EndMove, so Finish can take over wherever a stopped Play left off.
 */
#include "games/common/gameplay/TurnRoutines.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_IAudioService.h"
#include "games/common/board/MoveAnimator.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::games {

Routine RollDice(BoardPlayer& player, int dice, double speed, bool isHeld, GameplayModel& gameplay,
                 MVK_IAudioService& audio)
{
    audio.PlaySFX(GameplaySounds::DiceRoll);
    if (isHeld)
        gameplay.AddRolledDice(dice);
    player.StopTimer();
    // The sound, the held die and the timer are dealt with during the call itself; the routine
    // handed back is the seat's animation alone.
    return player.StartDiceAnimation(dice, speed);
}

PawnMoves::PawnMoves(BoardRegistry& board, GameplayModel& gameplay, MVK_IAudioService& audio,
                     PreferenceFile& preferences)
    : board(board)
    , gameplay(gameplay)
    , audio(audio)
    , preferences(preferences)
{
}

Routine PawnMoves::Play(double speed)
{
    using BoardRules::MoveKind;
    const MoveAnimator animator(board, audio, speed);
    while (!moves.isEmpty()) {
        // A copy, because it is used again after the co_await, when a reference into the list
        // might no longer hold.
        const PawnMove move = moves.first();
        gameplay.UpdateState(TurnState::waiting);
        if (BoardPlayer* player = board.FindPlayer(gameplay.TurnOf())) {
            player->DisablePawnsHighlightEffect();
            player->StopTimer();
        }
        if (BeforeMove)
            BeforeMove(move);

        const auto kind = animator.KindOf(move.pawn, move.position);
        // A move of no known kind is logged, yet it still passes through Move and EndMove, so its
        // entry leaves the list and the loop goes on.
        if (!kind)
            MVK_Debug::LogErrorFormat("<PawnMoves/Play> Cannot move {0} to '{1}'", move.pawn, move.position);
        else if (kind == MoveKind::KilledToBase || kind == MoveKind::KilledToStart)
            RememberFirstSight(GameplayPreferenceKeys::PawnGotKilled);
        else if (kind == MoveKind::ToFinalHome)
            RememberFirstSight(GameplayPreferenceKeys::PawnReachedHome);
        co_await animator.Move(move.pawn, move.position);
        if (kind == MoveKind::ToFinalHome && ReachedHome)
            ReachedHome(move);
        // The entry goes only after the walk. Stopped during the walk, it is still first in the
        // list, and Finish places that pawn and reports its arrival home.
        EndMove();
    }
}

void PawnMoves::Finish()
{
    while (!moves.isEmpty()) {
        const PawnMove& move = moves.first();
        if (board.PlacePawn(move.pawn, move.position) && move.position == BoardRules::FinalHome && ReachedHome)
            ReachedHome(move);
        EndMove();
    }
}

void PawnMoves::RememberFirstSight(const QString& key)
{
    if (preferences.GetString(key) != u"true")
        preferences.SetString(key, "true");
}

void PawnMoves::EndMove()
{
    // The entry is taken even when no seat is found for the turn; otherwise the loops over the
    // list would not end.
    const int usedDice = moves.takeFirst().usedDice;
    if (BoardPlayer* player = board.FindPlayer(gameplay.TurnOf()))
        player->RemoveOccuredDice(usedDice);
}

} // namespace ostrel::games
