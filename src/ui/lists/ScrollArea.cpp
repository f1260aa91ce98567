#include "ui/lists/ScrollArea.h"

#include <QQmlProperty>
#include <QQuickWindow>

namespace ostrel {
namespace {

constexpr double UnitsPerWheelNotch = 240;
constexpr double GlideTime = 0.2;
/// A flick may come to rest a fraction of a unit short of the end.
constexpr double EndTolerance = 1;
/// The room above the content in which the spinner turns.
constexpr const char* SpinnerRoom = "topMargin";

} // namespace

double ScrollArea::ScrollPosition() const
{
    return viewport->property(PositionProperty()).toDouble();
}

double ScrollArea::NormalizedScrollPosition() const
{
    const double position = ScrollPosition();
    if (position < 0)
        return 0;
    return position >= ScrollSize() - EndTolerance ? 1 : position / ScrollSize();
}

bool ScrollArea::IsDragging() const
{
    return viewport->property("dragging").toBool();
}

void ScrollArea::SetScrollPosition(double position)
{
    glide.Kill();
    MoveContent(position);
}

Tween ScrollArea::ScrollTo(double position, double duration)
{
    glide.Kill();
    glideTarget = Clamped(position);
    glide = Tween::Number(this, ScrollPosition(), glideTarget, duration, [this](double at) { MoveContent(at); });
    return glide;
}

void ScrollArea::EndRefreshing()
{
    if (!std::exchange(refreshing, false))
        return;
    closing = Tween::Property(this, viewport, SpinnerRoom, 0, GlideTime).OnComplete([this] {
        // After a quick answer the content is still springing back, to where the spinner's room used to end.
        if (ScrollPosition() < 0 && !IsDragging())
            QMetaObject::invokeMethod(viewport, "returnToBounds");
    });
    Q_EMIT refreshingChanged();
}

void ScrollArea::Reveal(const QQuickItem* item)
{
    if (!item || !Content()->isAncestorOf(item))
        return;
    const QRectF area = item->mapRectToItem(Content(), item->boundingRect());
    const double latest = horizontal ? area.left() : area.top();
    const double earliest = (horizontal ? area.right() : area.bottom()) - ViewportLength();
    if (const double wanted = std::min(std::max(ScrollPosition(), earliest), latest); wanted != ScrollPosition())
        ScrollTo(wanted, GlideTime);
}

QQuickItem* ScrollArea::Content() const
{
    return viewport->property("contentItem").value<QQuickItem*>();
}

void ScrollArea::OnCreate()
{
    connect(window(), &QQuickWindow::activeFocusItemChanged, this,
            Guard([this] { Reveal(window()->activeFocusItem()); }));
}

void ScrollArea::componentComplete()
{
    SceneObject::componentComplete();
    viewport->installEventFilter(this);
    for (const char* position : {"contentX", "contentY"})
        QQmlProperty(viewport, position).connectNotifySignal(this, SLOT(OnPositionChanged()));
    QQmlProperty(viewport, "dragging").connectNotifySignal(this, SLOT(OnDraggingChanged()));
}

void ScrollArea::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    SceneObject::geometryChange(newGeometry, oldGeometry);
    QQuickItem* content = viewport ? Content() : nullptr;
    if (!content || newGeometry.size() == oldGeometry.size())
        return;
    // Qt 6.4 skips laying out a layout that is resized while it waits to be laid out, and may then never do it.
    for (QQuickItem* child : content->childItems()) {
        if (child->inherits("QQuickLayout"))
            child->polish();
    }
}

bool ScrollArea::eventFilter(QObject*, QEvent* event)
{
    // Qt turns a notch of the wheel into a flick, whose length is hard to foresee.
    if (event->type() != QEvent::Wheel)
        return false;
    event->setAccepted(interactable);
    if (interactable)
        TurnWheel(static_cast<QWheelEvent&>(*event));
    return true;
}

void ScrollArea::OnPositionChanged()
{
    if (!IsAlive())
        return;
    OnMoved();
    Scrolled.Dispatch();
}

void ScrollArea::OnDraggingChanged()
{
    glide.Kill();
    if (IsDragging() || !refreshable || horizontal)
        return;
    // A refresh that is never answered can be asked for again by another pull.
    const double room = viewport->property(SpinnerRoom).toDouble();
    if (-ScrollPosition() - room < pullThreshold)
        return;
    closing.Kill();
    refreshing = true;
    viewport->setProperty(SpinnerRoom, pullThreshold);
    Q_EMIT refreshingChanged();
    RefreshRequested.Dispatch();
}

double ScrollArea::Clamped(double position) const
{
    const double inside = std::min(position, ScrollSize());
    return inside > 0 ? inside : -viewport->property(SpinnerRoom).toDouble();
}

void ScrollArea::MoveContent(double position)
{
    const double room = viewport->property(SpinnerRoom).toDouble();
    viewport->setProperty(PositionProperty(), position < 0 ? std::max(position, -room) : Clamped(position));
}

void ScrollArea::TurnWheel(const QWheelEvent& event)
{
    const QPoint turn = event.angleDelta();
    const double notches =
        (horizontal && turn.x() != 0 ? turn.x() : turn.y()) / double(QWheelEvent::DefaultDeltasPerStep);
    const double from = glide.IsActive() ? glideTarget : ScrollPosition();
    const double to = Clamped(from - notches * UnitsPerWheelNotch);
    if (to == ScrollPosition() && !glide.IsActive())
        Scrolled.Dispatch();
    else
        ScrollTo(to, GlideTime);
}

} // namespace ostrel
