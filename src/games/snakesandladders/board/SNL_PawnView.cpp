/*
 * Animates one pawn: it hops along a parsed path, climbs or is bitten, pulses while it may be
 * chosen, and goes home when killed. The pawn's `currentTile`, where 0 means its start place, is
 * kept in step with the tiles' own lists. A walk takes the pawn off its tile at the start, and
 * Land lists it on the new one at the end. A kill first waits in a routine and then runs a
 * sequence; a move that comes during the wait ends the kill before walking.
 */
#include "games/snakesandladders/board/SNL_PawnView.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/effects/SlowChange.h"
#include "games/snakesandladders/board/SNL_PawnColors.h"
#include "games/snakesandladders/board/SNL_TileView.h"
#include "games/snakesandladders/model/SNL_Constants.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace ostrel::snakesandladders {

using namespace SNL_AudioConstants;

namespace {

constexpr double ShakeSeconds = 0.25;
constexpr double ShakeStrength = 25;
constexpr int ShakeVibrato = 25;
constexpr double ShrinkSeconds = 0.25;
constexpr double GrowSeconds = 0.5;
constexpr double KillStepSeconds = 0.25;
constexpr double PulseAmount = 0.5;

} // namespace

void SNL_PawnView::OnCreate()
{
    pawnCountObject->setVisible(false);
    Listen(pawnButton->Clicked, [this] { PawnClick.Dispatch(); });
    Listen(gameSignals->CompleteTweens, &SNL_PawnView::OnCompleteTweens);
}

void SNL_PawnView::SetIdentity(const QString& newPawnId, const QString& newPlayerId)
{
    pawnId = newPawnId;
    playerId = newPlayerId;
    setObjectName(newPawnId);
}

void SNL_PawnView::SetTiles(const QList<SNL_TileView*>& tiles)
{
    tileViews.clear();
    for (SNL_TileView* tile : tiles)
        tileViews.append(tile);
}

// A kill and a reconnection at 0 bring the pawn back to this point, so it has to be recorded while
// the pawn stands at its start.
void SNL_PawnView::SetPawnStartPosition()
{
    pawnStartPos = Transform::AnchoredPosition(this);
}

void SNL_PawnView::SetPawnColor(games::PawnColor color)
{
    pawnImage->SetSource(SNL_PawnColors::GetPawnSprite(int(color)));
}

void SNL_PawnView::HighlightPawns(bool isLocalPlayers)
{
    // Comes first because it also disables the button, and so that a second call does not leave
    // two pulses running.
    StopPawnScaleAnimation();
    pawnButton->setEnabled(isLocalPlayers);
    // Swells, then drops back and settles, in the steps of the slow changes.
    pawnScaleAnim =
        Tween::Number(this, 0, 1, PAWN_SCALE_DURATION,
                      [this](double part) {
                          // Nothing is redrawn while the slow step is unchanged.
                          if (const qint64 step = games::SlowChangeStep(); std::exchange(shownStep, step) == step)
                              return;
                          // The swell rises from 0 to 1 at half time and falls back to 0: a part
                          // of 0.25 gives 0.71 and a scale of 1.35, 0.5 gives 1 and 1.5, 0.75
                          // gives 0.29 and 1.15.
                          const double swell = part < 0.5 ? std::sin(part * M_PI) : 1 - std::sin((part - 0.5) * M_PI);
                          Transform::SetScale(this, 1 + PulseAmount * swell);
                      })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever);
}

void SNL_PawnView::StopPawnScaleAnimation()
{
    pawnButton->setEnabled(false);
    pawnScaleAnim.Kill(true);
    pawnScaleAnim = {};
    Transform::SetScale(this, 1);
}

void SNL_PawnView::SetMovePawn(const SNL_MovePawnResVo& move)
{
    // A position that does not parse leaves the pawn and its running tweens as they are.
    if (const auto path = ParseMovePosition(move.position))
        MovePawnOnPath(*path);
}

// Null for 0 and for numbers beyond the list, so callers can pass `currentTile` without first
// asking whether the pawn is at home.
SNL_TileView* SNL_PawnView::Tile(int tile) const
{
    return tile >= 1 && tile <= tileViews.size() ? tileViews[tile - 1].Get() : nullptr;
}

void SNL_PawnView::MovePawnOnPath(const SNL_MovePath& path)
{
    // Has to precede the tile changes: it may set `currentTile` to 0 and put the pawn at its
    // start, from where the walk then begins.
    FinishWaitingKill();
    SetPawnCountAndImage(false, {});
    if (SNL_TileView* from = Tile(path.from))
        from->RemovePawn(this);
    // Out of step with the move's start, it would stay listed on the other tile and be drawn back there.
    if (SNL_TileView* listed = Tile(currentTile); listed && currentTile != path.from)
        listed->RemovePawn(this);
    pawnMoveSequence.Kill();

    Tween sequence = Tween::Sequence(this);
    // One hop for each tile: from 5 to 8 the pawn lands on 6, 7 and 8, in 0.45 seconds. A tile
    // that is gone is skipped.
    for (int step : path.Steps()) {
        SNL_TileView* tile = Tile(step);
        if (!tile)
            continue;
        sequence.Append(
            Tween::Jump(this, this, tile->GetTilePosition(), PAWN_JUMP_POWER, PAWN_JUMP_COUNT, PAWN_MOVE_DURATION)
                .SetSnapping()
                .OnStart([this] { PlaySound.Dispatch(MOVE_PAWN); }));
    }
    SNL_TileView* dest = Tile(path.dest);
    if (path.kind == SNL_MovePath::Kind::Ladder && dest) {
        sequence.Append(Tween::Move(this, this, dest->GetTilePosition(), PAWN_MOVE_ON_LADDER_OR_SNAKE_DURATION)
                            .SetSnapping()
                            .OnStart([this] { PlaySound.Dispatch(LADDER_CLIMB); }));
    } else if (path.kind == SNL_MovePath::Kind::Snake && dest) {
        // Held weakly, as the callback runs only after the walk, the shake and the shrinking.
        const Weak<SNL_TileView> tail = dest;
        sequence.Append(
            Tween::Shake(this, this, ShakeSeconds, ShakeStrength, ShakeVibrato, 0, false).SetSnapping().OnStart([this] {
                PlaySound.Dispatch(SNAKE_BITE);
            }));
        // The pawn changes place at scale 0, so it is not seen crossing the board, and then grows
        // at the snake's other end.
        sequence.Append(Tween::Scale(this, this, 0, ShrinkSeconds).OnComplete([this, tail] {
            if (tail)
                Transform::SetWorldPosition(this, tail->GetTilePosition());
        }));
        sequence.Append(Tween::Scale(this, this, 1, GrowSeconds));
    }
    const int finalTile = path.dest;
    sequence.OnComplete([this, finalTile] { Land(finalTile); });
    pawnMoveSequence = sequence;
}

// Until this runs, `currentTile` still names the tile that the walk left. The tile's AddPawn sets
// the pawn's final spot and size, and PawnMoved goes out last, so listeners find the tile and its
// stack up to date.
void SNL_PawnView::Land(int tile)
{
    pawnMoveSequence = {};
    if (tile == SNL_Board::LastTile)
        PlaySound.Dispatch(HOME_REACHED);
    currentTile = tile;
    Transform::SetScale(this, 1);
    if (SNL_TileView* landing = Tile(tile))
        landing->AddPawn(this);
    PawnMoved.Dispatch();
}

void SNL_PawnView::KillPawn(QQuickItem* puffObject)
{
    if (currentTile == 0) {
        MVK_Debug::LogErrorFormat("<SNL_PawnView/KillPawn> '{0}' is at its start already", pawnId);
        return;
    }
    // A second call during the wait is ignored. The puff is kept so that FinishWaitingKill can
    // hide it.
    if (!killCoroutine) {
        killPuff = puffObject;
        killCoroutine = StartRoutine(KillThisPawn(puffObject));
    }
}

void SNL_PawnView::FinishWaitingKill()
{
    if (!killCoroutine)
        return;
    // A burst of events may move the pawn again before the kill's first step: it starts from its start place.
    killCoroutine.Stop();
    killCoroutine = {};
    // The stopped routine will not reach its own removal from the tile, so the same bookkeeping is
    // done here, without the animation.
    if (SNL_TileView* tile = Tile(currentTile))
        tile->RemovePawn(this);
    currentTile = 0;
    SetPawnCountAndImage(false, {});
    Transform::SetAnchoredPosition(this, pawnStartPos);
    Transform::SetScale(this, 1);
    if (killPuff)
        killPuff->setVisible(false);
}

Routine SNL_PawnView::KillThisPawn(QPointer<QQuickItem> puffObject)
{
    if (SNL_TileView* tile = Tile(currentTile); tile && puffObject) {
        Transform::SetWorldPosition(puffObject, tile->GetTilePosition());
        // Hiding it first gives a puff that is already showing a fresh change of visibility.
        puffObject->setVisible(false);
        puffObject->setVisible(true);
    }
    PlaySound.Dispatch(KILL_PAWN);
    // During this wait the pawn is still listed on its tile, and FinishWaitingKill can cut in.
    co_await Seconds(KillStepSeconds);

    const QPointF start = pawnStartPos;
    // Shrinks, moves home while at scale 0, then grows there and hides the puff.
    pawnKillSequence =
        Tween::Sequence(this)
            .Append(Tween::Scale(this, this, 0, KillStepSeconds).SetEase(Ease::OutBack).OnComplete([this, start] {
                Transform::SetAnchoredPosition(this, start);
            }))
            .Append(Tween::Scale(this, this, 1, KillStepSeconds).SetEase(Ease::InBack).OnComplete([this, puffObject] {
                if (puffObject)
                    puffObject->setVisible(false);
                Transform::SetScale(this, 1);
            }));
    // Runs as soon as the sequence is set up, not when it ends: the other pawns close up at once,
    // and a move that arrives during the shrinking finds this one off the board.
    if (SNL_TileView* tile = Tile(currentTile))
        tile->RemovePawn(this);
    currentTile = 0;
    SetPawnCountAndImage(false, {});
}

void SNL_PawnView::SetPawnPosOnReconnection(int pos)
{
    // A pawn already on `pos` is not removed, so it keeps its place in the order of arrival.
    if (SNL_TileView* previous = Tile(currentTile); previous && currentTile != pos)
        previous->RemovePawn(this);
    currentTile = pos;
    if (pos == 0) {
        SetPawnCountAndImage(false, {});
        Transform::SetAnchoredPosition(this, pawnStartPos);
    } else if (SNL_TileView* tile = Tile(pos)) {
        tile->AddPawn(this);
    }
}

void SNL_PawnView::RemovePawns()
{
    // Asks each tile instead of trusting `currentTile`; a tile that does not list the pawn drops
    // nothing.
    for (const Weak<SNL_TileView>& tile : std::as_const(tileViews)) {
        if (tile)
            tile->RemovePawn(this);
    }
}

void SNL_PawnView::SetPawnCountAndImage(bool show, const QString& text)
{
    pawnCountObject->setVisible(show);
    pawnCountText->SetPlainText(text);
}

void SNL_PawnView::CompleteAllTweens(bool complete)
{
    // Done before the tweens, or the waiting routine could start a kill sequence after they were
    // finished.
    if (complete)
        FinishWaitingKill();
    for (Tween* tween : {&pawnMoveSequence, &pawnKillSequence, &pawnScaleAnim}) {
        // The member is emptied before the kill because finishing a move runs Land, whose
        // listeners may start another; its handle must not be overwritten.
        const Tween running = std::exchange(*tween, {});
        running.Kill(complete);
    }
    // A pulse has no end to jump to.
    if (complete)
        Transform::SetScale(this, 1);
}

// The size is set, not the scale, so a running pulse is undisturbed. A higher order is drawn over
// a lower one among siblings.
void SNL_PawnView::Place(QPointF worldPosition, double size, int order)
{
    Transform::SetSize(this, {size, size});
    Transform::SetWorldPosition(this, worldPosition);
    setZ(order);
}

} // namespace ostrel::snakesandladders
