/*
 * Draws a pawn, reads its owner and base spot out of its id, and settles which of several
 * overlapping pawns takes a press.
 */
#include "games/common/board/pieces/Pawn.h"

#include "games/common/board/rules/BoardRules.h"
#include "games/common/effects/SlowChange.h"
#include "platform/scene/Transform.h"

#include <QLineF>

namespace ostrel::games {
namespace {

constexpr double PulseScale = 1.5;
constexpr double PulseSeconds = 0.5;

} // namespace

bool PawnButton::contains(const QPointF& point) const
{
    if (!Button::contains(point))
        return false;
    const QPointF scenePoint = mapToScene(point);
    // The button's parent is its pawn, and that pawn's siblings are the rivals. At 30 from this
    // centre and 20 from a movable rival's, the press is refused here. This pawn is among them,
    // but is never nearer than itself.
    return std::ranges::none_of(parentItem()->parentItem()->childItems(), [&](const QQuickItem* item) {
        const auto* rival = qobject_cast<const Pawn*>(item);
        return rival && rival->IsMovable() && rival->pawnButton->DistanceTo(scenePoint) < DistanceTo(scenePoint);
    });
}

double PawnButton::DistanceTo(const QPointF& scenePoint) const
{
    return QLineF(mapToScene(boundingRect().center()), scenePoint).length();
}

QString Pawn::PlayerId() const
{
    return BoardRules::OwnerOf(Id());
}

int Pawn::BaseCellPosition() const
{
    // "PW2-4" has "4" after the dash, which gives spot 3.
    return Id().section(u'-', 1).toInt() - 1;
}

void Pawn::SetCurrentCell(const QString& cellId)
{
    currentCellId = cellId;
    PawnImage->setVisible(true);
}

void Pawn::SetPlace(QPointF worldPosition, double side)
{
    Transform::SetSize(this, {side, side});
    Transform::SetWorldPosition(this, worldPosition);
}

void Pawn::SetPawnColor(PawnColor color)
{
    pawnColor = color;
    PawnImage->SetSource(PawnSprite(color));
}

void Pawn::SetMovable(bool movable)
{
    pawnButton->setEnabled(movable);
    // Killing the pulse leaves the scale wherever it was, so it is set back to 1 before a new
    // pulse starts or the pawn rests.
    pulse.Kill();
    Transform::SetScale(this, 1);
    if (movable)
        pulse = Tween::Number(this, 1, PulseScale, PulseSeconds, [this](double scale) {
                    // Sets the scale once per step and drops the ticks in between.
                    if (const qint64 step = SlowChangeStep(); std::exchange(shownStep, step) != step)
                        Transform::SetScale(this, scale);
                }).SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace ostrel::games
