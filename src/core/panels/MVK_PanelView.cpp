/*
 * Plays a panel's entrance and exit. Show and Hide choose a motion by animation type, and Animate
 * runs it together with reveal; without a type they complete at once. The end of Hide destroys the
 * panel.
 */
#include "core/panels/MVK_PanelView.h"

#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"
#include "ui/base/InputBlocker.h"

namespace ostrel {
namespace {

using Kind = MVK_PanelEnums::MVK_AnimationType;

/// Covers a closing panel, so that neither the panel nor what is beneath takes a second press.
void Shield(QQuickItem* panel)
{
    // A child of the panel, so it goes when the panel does.
    auto* blocker = new InputBlocker(panel);
    blocker->setSize(panel->size());
    blocker->setZ(std::numeric_limits<float>::max());
}

} // namespace

void MVK_PanelView::Show()
{
    if (animationType == Kind::NONE) {
        OnShowComplete();
        return;
    }
    setProperty("reveal", 0.0);
    if (animationType == Kind::PUNCH) {
        Transform::SetScale(Rect(), 0);
        Animate(Tween::Scale(this, Rect(), 1, AnimationTime()).SetEase(Ease::OutBack), 1,
                &MVK_PanelView::OnShowComplete);
        return;
    }
    // Read before the panel is moved away, as the slide has to end here. On a screen 400 wide, a
    // rest at x 0 starts from 400 for SLIDE_IN_RIGHT.
    const QPointF rest = Transform::LocalPosition(Rect());
    Transform::SetLocalPosition(Rect(), rest + SlideOffset());
    Animate(Tween::MoveLocal(this, Rect(), rest, AnimationTime() / 2).SetEase(Ease::InQuad), 1,
            &MVK_PanelView::OnShowComplete);
}

void MVK_PanelView::Hide()
{
    // Only the first call gets through, so the panel is shielded and destroyed once.
    if (std::exchange(closing, true))
        return;
    if (animationType == Kind::NONE) {
        OnHideComplete();
        return;
    }
    Shield(this);
    const Tween motion = animationType == Kind::PUNCH
        ? Tween::Scale(this, Rect(), 0, AnimationTime()).SetEase(Ease::InBack)
        : Tween::MoveLocal(this, Rect(), SlideOffset(), AnimationTime() / 2).SetEase(Ease::OutQuad);
    Animate(motion, 0, &MVK_PanelView::OnHideComplete);
}

void MVK_PanelView::OnHideComplete()
{
    Destroy(this);
}

void MVK_PanelView::OnStart()
{
    if (panelVo && panelVo->OnCreated)
        panelVo->OnCreated(this);
}

QPointF MVK_PanelView::SlideOffset() const
{
    const QSizeF screen = Stage::Get().Size();
    switch (animationType) {
    case Kind::SLIDE_IN_RIGHT:
        return {screen.width(), 0};
    case Kind::SLIDE_IN_LEFT:
        return {-screen.width(), 0};
    case Kind::SLIDE_IN_TOP:
        return {0, screen.height()};
    // Only SLIDE_IN_BOTTOM gets here, as the callers deal with NONE and PUNCH themselves.
    default:
        return {0, -screen.height()};
    }
}

void MVK_PanelView::Animate(Tween motion, double targetReveal, void (MVK_PanelView::*finished)())
{
    // A Hide during the entrance replaces it and goes on from where the panel stands.
    animation.Kill();
    // Reveal takes as long as the motion: 0.25 for a slide when AnimationTime is 0.5.
    const double duration = motion.Duration();
    animation = Tween::Sequence(this)
                    .Append(motion)
                    .Join(Tween::Property(this, this, "reveal", targetReveal, duration))
                    .OnComplete(std::bind_front(finished, this));
}

} // namespace ostrel
