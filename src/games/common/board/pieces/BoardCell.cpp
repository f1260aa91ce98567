/*
 * Keeps the list of pawns on a cell without duplicates and signals after each add or remove, and
 * runs the glow of a base.
 */
#include "games/common/board/pieces/BoardCell.h"

#include "games/common/effects/SlowChange.h"
#include "platform/scene/Transform.h"

namespace ostrel::games {
namespace {

constexpr double GlowOpacity = 0.25;
constexpr double GlowSeconds = 0.5;

} // namespace

QPointF BoardCell::WorldPosition() const
{
    return Transform::WorldPosition(this);
}

void BoardCell::AddPawn(const QString& pawnId)
{
    if (!pawnIds.contains(pawnId))
        pawnIds.append(pawnId);
    CountChange.Dispatch();
}

void BoardCell::RemovePawn(const QString& pawnId)
{
    pawnIds.removeOne(pawnId);
    CountChange.Dispatch();
}

QPointF BaseCell::BasePawnPosition(int spot) const
{
    return WorldPosition() + BoardRules::BaseSpot(spot);
}

void BaseCell::BaseFadeInEffect()
{
    // A second call lets the running glow go on instead of starting it anew.
    if (glow.IsActive())
        return;
    shownStep = -1;
    glow = Tween::Number(this, BaseImage->opacity(), GlowOpacity, GlowSeconds, [this](double opacity) {
               // `exchange` stores the new step and returns the old one, so the opacity is set
               // once per step and the ticks in between are dropped.
               if (const qint64 step = SlowChangeStep(); std::exchange(shownStep, step) != step)
                   BaseImage->setOpacity(opacity);
           }).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void BaseCell::StopFadeEffect()
{
    glow.Kill();
    // Killing the tween leaves the opacity wherever it was. The next glow starts from this 0 and
    // swings up to 0.25.
    BaseImage->setOpacity(0);
}

} // namespace ostrel::games
