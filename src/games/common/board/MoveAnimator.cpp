/*
 * Turns a move into timed jumps, sounds and effects, and then hands the pawn to
 * `BoardRegistry::PlacePawn`, which makes the result final. `Move` finds the kind of move and
 * awaits the routine for it. These routines take the pawn off its cell's list first, while its
 * current cell id still names the cell it left; paths and effects are worked out from that id.
 * Objects can go away during a wait, so scope guards undo the effects and check their references.
 */
#include "games/common/board/MoveAnimator.h"

#include "core/services/MVK_IAudioService.h"
#include "platform/scene/Transform.h"

#include <QScopeGuard>

namespace ostrel::games {
namespace {

using namespace BoardRules;

const QString StepSound = "PawnMovement";
const QString KillSound = "KillingPawn";
const QString HomeSound = "PawnReachHome";

constexpr double JumpHeight = 100;
constexpr double HopHeight = 27;
constexpr double HopPunch = 0.5;

// Seconds at speed 1.
constexpr double LeaveBaseSeconds = 0.5;
constexpr double StepSeconds = 0.15;
constexpr double HomeJumpSeconds = 2;
constexpr double KillDelay = 1;
constexpr double SendBackSeconds = 0.1;
// Seconds at any speed.
constexpr double TrailSpacing = 0.1;
constexpr double ShrinkSeconds = 0.1;

} // namespace

MoveAnimator::MoveAnimator(const BoardRegistry& board, MVK_IAudioService& audio, double speed)
    : board(board)
    , audio(audio)
    , speed(speed)
{
}

// A pawn that has not been placed yet has no known current cell, so it gets no kind either.
std::optional<MoveKind> MoveAnimator::KindOf(const QString& pawnId, const QString& cellId) const
{
    const Pawn* pawn = board.FindPawn(pawnId);
    if (!pawn || !board.FindCell(pawn->CurrentCellId()) || !board.FindCell(cellId))
        return std::nullopt;
    return KindOfMove(pawn->PlayerId(), pawn->CurrentCellId(), cellId);
}

// Takes the ids by value, since they are needed again after the waits.
Routine MoveAnimator::Move(QString pawnId, QString cellId) const
{
    const auto kind = KindOf(pawnId, cellId);
    if (!kind)
        co_return;
    Pawn* pawn = board.FindPawn(pawnId);
    BoardCell* target = board.FindCell(cellId);

    // The pawn passes over everyone else's.
    const Ref<BoardPlayer> owner = board.GetPlayer(pawnId);
    owner->setZ(1);
    // Runs on every way out, also when the routine is stopped halfway. The owner may be gone by
    // then.
    const auto lower = qScopeGuard([&owner] {
        if (owner)
            owner->setZ(0);
    });

    if (kind == MoveKind::FromBase)
        co_await MovePawnFromBase(pawn, target);
    else if (kind == MoveKind::ToFinalHome)
        co_await MovePawnToFinalHome(pawn, target);
    else if (kind == MoveKind::Walk)
        co_await MovePawnAtPath(pawn, target);
    else
        co_await MovePawnToBase(pawn, target);
    // Reached also when a routine above gave up early. `PlacePawn` looks the ids up again, so a
    // pawn or cell no longer registered changes nothing.
    board.PlacePawn(pawnId, cellId);
}

Routine MoveAnimator::MovePawnFromBase(Ref<Pawn> pawn, Ref<BoardCell> target) const
{
    board.LiftPawn(*pawn);
    co_await Tween::Jump(pawn, pawn, target->WorldPosition(), JumpHeight, 1, LeaveBaseSeconds / speed);
}

Routine MoveAnimator::MovePawnAtPath(Ref<Pawn> pawn, Ref<BoardCell> target) const
{
    board.LiftPawn(*pawn);
    // Out of its stack it has the room of a whole cell.
    pawn->SetPlace(Transform::WorldPosition(pawn), CellLayout(1).PawnsSize);
    co_await Walk(pawn, target->Id());
}

// Builds one sequence: the hops follow each other, and the trail marks are set at their own times
// from its start. A path of six cells takes 6 x 0.15 = 0.9 seconds at speed 1 and 0.45 at speed 2.
Tween MoveAnimator::Walk(Pawn* pawn, const QString& targetId) const
{
    const Tween walk = Tween::Sequence(pawn);
    const double step = StepSeconds / speed;
    for (const QString& cellId : GetPath(pawn->PlayerId(), pawn->CurrentCellId(), targetId)) {
        const QPointF place = board.FindCell(cellId)->WorldPosition() + PawnOffset;
        walk.Append(Tween::Jump(pawn, pawn, place, HopHeight, 1, step));
        // Joined to the hop just appended, so both start together and each cell has its own sound.
        // The callback holds the audio service itself, not this animator.
        walk.Join(
            Tween::PunchScale(pawn, pawn, HopPunch, step, 1).OnStart([&audio = audio] { audio.PlaySFX(StepSound); }));
    }

    double time = 0;
    // The marks come at 0.1, 0.2, 0.3 seconds and so on, whatever the speed.
    for (const QString& cellId : GetPreviousPath(pawn->PlayerId(), pawn->CurrentCellId(), targetId)) {
        time += TrailSpacing;
        walk.InsertCallback(time, [surface = board.GetBoard(), pawn, cell = board.FindCell(cellId)] {
            surface->LeaveTrail(pawn->GetPawnColor(), cell->WorldPosition());
        });
    }
    return walk;
}

Routine MoveAnimator::MovePawnToFinalHome(Ref<Pawn> pawn, Ref<BoardCell> target) const
{
    const Ref<QQuickItem> reach = board.GetBoard()->pawnReach;
    co_await MovePawnAtPath(pawn, target);
    // The pawn can be destroyed during the walk, which leaves the reference null.
    if (!pawn)
        co_return;

    reach->setVisible(true);
    // Hides the effect also when the routine is stopped during the jump; the sound after the jump
    // is then not played.
    const auto hide = qScopeGuard([&reach] {
        if (reach)
            reach->setVisible(false);
    });
    co_await Tween::Jump(pawn, pawn, target->WorldPosition(), JumpHeight, 1, HomeJumpSeconds / speed);
    audio.PlaySFX(HomeSound);
}

Routine MoveAnimator::MovePawnToBase(Ref<Pawn> pawn, Ref<BoardCell> target) const
{
    const Ref<BoardPlayer> owner = board.GetPlayer(pawn->Id());
    // At speed 2 this wait is half a second. The board can be cleared or the pawn destroyed
    // meanwhile, so both are checked before anything is touched.
    co_await Seconds(KillDelay / speed);
    if (!board.IsInitialised || !pawn)
        co_return;

    audio.PlaySFX(KillSound);
    board.LiftPawn(*pawn);
    const auto* base = qobject_cast<BaseCell*>(target.Get());
    // The pawn's own spot in the base; a target that is not a base gives its centre.
    const QPointF destination = base ? base->BasePawnPosition(pawn->BaseCellPosition()) : target->WorldPosition();
    // The pawn is lifted, but its current cell id still tells where it was taken.
    owner->SetPawnKill(true, board.FindCell(pawn->CurrentCellId())->WorldPosition());
    owner->SetPawnRespawn(true, destination);
    const auto hide = qScopeGuard([&owner] {
        if (owner) {
            owner->SetPawnKill(false);
            owner->SetPawnRespawn(false);
        }
    });
    // Shrinks, travels and grows back one after the other: 0.1 + 0.1 + 0.1 seconds at speed 1, and
    // 0.1 + 0.05 + 0.1 at speed 2.
    co_await Tween::Sequence(pawn)
        .Append(Tween::Scale(pawn, pawn, 0, ShrinkSeconds))
        .Append(Tween::Move(pawn, pawn, destination + PawnOffset, SendBackSeconds / speed))
        .Append(Tween::Scale(pawn, pawn, 1, ShrinkSeconds));
}

} // namespace ostrel::games
