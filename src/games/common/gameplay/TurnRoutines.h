#pragma once

#include "games/common/board/BoardRegistry.h"
#include "games/common/gameplay/GameplayModel.h"
#include "games/common/gameplay/TurnRecords.h"
#include "platform/injection/Inject.h"

#include <functional>
#include <optional>

namespace ostrel {
class MVK_IAudioService;
class PreferenceFile;
} // namespace ostrel

namespace ostrel::games {

/// The routine of a rolled die, for the player whose turn it is: its sound, the die held where this player may spend
/// it, the seat's timer stopped and the roll shown on the seat.
Routine RollDice(BoardPlayer& player, int dice, double speed, bool isHeld, GameplayModel& gameplay,
                 MVK_IAudioService& audio);

/// Plays the pawns of one move answer in turn, each spending its die on the seat of the player whose turn it is.
/// Make it once the command's injections are there, and keep it as long as the command.
class PawnMoves {
public:
    PawnMoves(BoardRegistry& board, GameplayModel& gameplay, MVK_IAudioService& audio, PreferenceFile& preferences);

    /// Before each pawn sets off.
    std::function<void(const PawnMove&)> BeforeMove;
    /// When a pawn has reached the final home, by its walk or by `Finish`.
    std::function<void(const PawnMove&)> ReachedHome;

    void Set(QList<PawnMove> pawnMoves) { moves = std::move(pawnMoves); }
    /// Stopping it leaves the rest to `Finish`.
    Routine Play(double speed);
    /// Places at once the pawns that have not arrived yet.
    void Finish();

private:
    void RememberFirstSight(const QString& key);
    /// Drops the first move, whose pawn has arrived, and its die.
    void EndMove();

    BoardRegistry& board;
    GameplayModel& gameplay;
    MVK_IAudioService& audio;
    PreferenceFile& preferences;
    /// Those that have not ended yet.
    QList<PawnMove> moves;
};

/// A queued move answer that plays its pawns in turn and then releases; skipped to its end, it places them at once.
/// `Base` is the game's queued command, with its `boardModel`, `gameplayModel` and `audioService`.
template <class Base>
class PawnMovesCommand : public Base {
protected:
    /// The subclass's `Execute` makes the moves, gives them their hooks, and plays them.
    PawnMoves& MakeMoves(QList<PawnMove> pawns)
    {
        moves.emplace(*this->boardModel, *this->gameplayModel, *this->audioService, *preferences);
        moves->Set(std::move(pawns));
        return *moves;
    }
    void Play() { this->StartRoutine(PlayThenRelease(this->ReadSpeed("Move pawn"))); }

    void Finish() override
    {
        this->StopAllRoutines();
        if (moves)
            moves->Finish();
        this->Release();
    }

private:
    Routine PlayThenRelease(double speed)
    {
        co_await moves->Play(speed);
        this->Release();
    }

    Inject<PreferenceFile> preferences{this};
    std::optional<PawnMoves> moves;
};

} // namespace ostrel::games
