/*
 * Turns the parent item a little further each frame, by speed times elapsed time, and sets it
 * upright when it stops.
 */
#include "core/widgets/MVK_Rotator.h"

#include "platform/scene/Transform.h"

namespace ostrel {

MVK_Rotator::MVK_Rotator(QQuickItem* parent)
    : SceneObject(parent)
{
    // The signal comes on enabling as well as disabling, so a new turn starts from 0.
    connect(this, &QQuickItem::enabledChanged, this, &MVK_Rotator::Rest);
}

void MVK_Rotator::OnUpdate(double deltaTime)
{
    if (!isEnabled())
        return;
    QQuickItem* turned = parentItem();
    // Keeps the angle within one turn: 350 degrees at 90 a second for half a second gives 395,
    // stored as 35.
    const auto advanced = [deltaTime](double angle, double speed) { return std::fmod(angle + speed * deltaTime, 360); };
    const QPointF flip = Transform::Flip(turned);
    Transform::SetFlip(turned, {advanced(flip.x(), rotationVector.x()), advanced(flip.y(), rotationVector.y())});
    Transform::SetRotation(turned, advanced(Transform::Rotation(turned), rotationVector.z()));
}

void MVK_Rotator::Rest()
{
    if (!parentItem())
        return;
    Transform::SetFlip(parentItem(), {});
    Transform::SetRotation(parentItem(), 0);
}

} // namespace ostrel
