/*
 * Decides where a press on an item would land and what stands in its way, and scrolls items into
 * reach. AimAt tries several spots; for each, the scene is searched from the top for the item that
 * would receive the press, and that receiver is compared with the wanted one. An empty obstacle
 * means that the aim is good. Scrolling sets the content position of a Flickable directly, without
 * gestures.
 */
#include "driver/Pointer.h"

#include "driver/Finder.h"
#include "ui/base/Control.h"
#include "ui/base/InputBlocker.h"
#include "ui/lists/RecyclingList.h"
#include "ui/text/Label.h"

#include <QQuickWindow>

namespace ostrel::test {
namespace {

/// As shares of the item's size. The middle comes first; the rest are for what is partly hidden, as a card in a fan.
constexpr QPointF Spots[] = {{0.5, 0.5}, {0.15, 0.5}, {0.85, 0.5}, {0.5, 0.15}, {0.5, 0.85},
                             {0.1, 0.1}, {0.9, 0.1},  {0.1, 0.9},  {0.9, 0.9}};

/// Texts and hover handlers are offered every press, but pass it on.
bool KeepsPresses(const QQuickItem* item)
{
    if (qobject_cast<const InputBlocker*>(item))
        return true;
    const Qt::MouseButtons buttons = item->acceptedMouseButtons();
    return buttons.testFlag(Qt::LeftButton) && buttons != Qt::AllButtons && !item->inherits("QQuickText")
        && !qobject_cast<const Label*>(item);
}

bool Contains(const QQuickItem* item, const QPoint& point)
{
    return item->contains(item->mapFromScene(point));
}

// Searches depth first, with the topmost child before its siblings and children before their
// parent. A child may be hit outside its parent's bounds unless the parent clips.
QQuickItem* ReceiverAt(QQuickItem* item, const QPoint& point)
{
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !Contains(item, point)))
        return nullptr;
    Items children = item->childItems();
    // Stable, so siblings of equal z keep their order and the later one counts as higher. A (z 0),
    // B (z 1), C (z 0) sort to A, C, B and are tried as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* receiver = ReceiverAt(*child, point))
            return receiver;
    }
    return KeepsPresses(item) && Contains(item, point) ? item : nullptr;
}

bool IsInSight(const QQuickItem* item, const QPoint& point)
{
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (around->clip() && !Contains(around, point))
            return false;
    }
    // A point on the far edge is outside: a window 800 wide holds 0 to 799.
    return Contains(item, point) && QRect({}, item->window()->size()).contains(point);
}

/// Whether a press on `receiver` is a press on `item`.
bool StandsFor(QQuickItem* receiver, QQuickItem* item)
{
    if (receiver == item || item->isAncestorOf(receiver))
        return true;
    // An item that takes presses itself has to get them itself. A blocker or a scroll area that
    // gets the press instead does not act for what it surrounds.
    if (KeepsPresses(item) || qobject_cast<InputBlocker*>(receiver) || receiver->inherits("QQuickFlickable"))
        return false;
    // A caption inside its button, or beside the tap area of its card.
    return receiver->isAncestorOf(item) || SceneObject::Enclosing(receiver) == SceneObject::Enclosing(item);
}

// Tells a cover from a background: a receiver later in the flattened scene lies over the item, an
// earlier one behind it.
bool IsDrawnBefore(QQuickItem* first, QQuickItem* second)
{
    const Items drawn = Flatten(first->window()->contentItem(), false);
    return drawn.indexOf(first) < drawn.indexOf(second);
}

Aim AimAtSpot(QQuickItem* item, const QPointF& spot, Gesture gesture)
{
    // For an item of 100 by 40, the spot {0.15, 0.5} is (15, 20) in its own coordinates, rounded
    // to whole pixels in the scene.
    const QPoint point = item->mapToScene({item->width() * spot.x(), item->height() * spot.y()}).toPoint();
    if (!IsInSight(item, point))
        return {.obstacle = "is out of sight, or has no size"};

    QQuickItem* receiver = ReceiverAt(item->window()->contentItem(), point);
    if (receiver && StandsFor(receiver, item)) {
        // A touch may land on a disabled control; only a press needs one that takes input.
        const bool isDead = gesture == Gesture::Press && !TakesInput(receiver);
        return {point, receiver, isDead ? "is disabled" : ""};
    }
    if (receiver && IsDrawnBefore(item, receiver))
        return {.obstacle = "is covered by " + Describe(receiver)};
    // A label takes a press only on a link, which it alone can tell.
    const auto* label = qobject_cast<Label*>(item);
    // A touch needs no receiver, so the item itself stands in for one.
    if (gesture == Gesture::Touch || (label && label->Text().contains("<link")))
        return {point, item};
    return {.obstacle = item->isEnabled() ? "is nothing that can be pressed" : "is disabled"};
}

/// A Flickable, which is what moves in every scroll area and list, along the axis on which its content is longer.
class Viewport {
public:
    explicit Viewport(QQuickItem* flickable)
        : item(flickable)
        , isHorizontal(Read("contentWidth") - item->width() > Read("contentHeight") - item->height())
    {
    }

    static bool CanBeScrolled(const QQuickItem* item)
    {
        return item->inherits("QQuickFlickable") && item->property("interactive").toBool()
            && !InputBlocker::Covers(item);
    }

    double Along(const QPointF& point) const { return isHorizontal ? point.x() : point.y(); }
    double Length() const { return Along({item->width(), item->height()}); }
    double First() const { return Along({Read("originX"), Read("originY")}); }
    double Last() const
    {
        // Content of 1000 in a view of 300 ends at 700 past the origin. Content that fits gives
        // First(), which keeps the bounds of the clamp in order.
        return First() + std::max(0.0, Along({Read("contentWidth"), Read("contentHeight")}) - Length());
    }
    double Position() const { return Along({Read("contentX"), Read("contentY")}); }
    void MoveTo(double position)
    {
        item->setProperty(isHorizontal ? "contentX" : "contentY", std::clamp(position, First(), Last()));
    }

private:
    double Read(const char* property) const { return item->property(property).toDouble(); }

    // Declared before isHorizontal, whose initializer already reads through it.
    QQuickItem* item;
    bool isHorizontal;
};

bool RecyclesRows(const QQuickItem* flickable)
{
    return flickable->inherits("QQuickItemView") || qobject_cast<RecyclingList*>(flickable->parentItem());
}

} // namespace

Aim AimAt(QQuickItem* item, Gesture gesture)
{
    for (const QPointF& spot : Spots) {
        if (const Aim aim = AimAtSpot(item, spot, gesture); aim.obstacle.isEmpty())
            return aim;
    }
    // With no good spot, the obstacle reported is that of the middle.
    return AimAtSpot(item, Spots[0], gesture);
}

bool TakesInput(const QQuickItem* item)
{
    if (!item->isEnabled())
        return false;
    // The nearest control or "interactable" property on the way up decides, and the walk stops at
    // a scroll area. If none is met, the item takes input.
    for (; item && !qobject_cast<const ScrollArea*>(item); item = item->parentItem()) {
        if (const auto* control = qobject_cast<const Control*>(item))
            return control->TakesInput();
        if (const QVariant interactable = item->property("interactable"); interactable.isValid())
            return interactable.toBool();
    }
    return true;
}

void ScrollIntoView(QQuickItem* item)
{
    // Moving a recycling list may free the item.
    const QPointer<QQuickItem> target = item;
    for (QQuickItem* around = item->parentItem(); around && target; around = around->parentItem()) {
        // Measured anew for each ancestor, since scrolling an inner area has moved the item within
        // the outer ones.
        const QPointF middle = item->mapToItem(around, item->boundingRect().center());
        if (around->contains(middle) || !Viewport::CanBeScrolled(around))
            continue;
        Viewport viewport(around);
        // Brings the item's middle to the centre of the view: at position 0, with the middle at
        // 500 and the centre at 150, it moves to 350, or as far as the content allows.
        viewport.MoveTo(viewport.Position() + viewport.Along(middle - around->boundingRect().center()));
    }
}

// Moves one list at a time and leaves it where the search succeeded; a list searched in vain goes
// back to its old position.
void SearchLists(QQuickItem* root, const std::function<bool()>& isFound)
{
    QList<QPointer<QQuickItem>> lists;
    for (QQuickItem* item : Flatten(root)) {
        if (Viewport::CanBeScrolled(item) && RecyclesRows(item))
            lists.prepend(item);
    }
    for (const auto& list : lists) {
        if (isFound() || !list)
            continue;
        Viewport viewport(list);
        const double before = viewport.Position();
        // Half a view a step, so neighbouring stops overlap. The minimum of 1 keeps the loop
        // moving when the list has no length.
        const double stride = std::max(1.0, viewport.Length() / 2);
        // The extra stride makes sure the end is reached: with a view of 300 and a last position
        // of 700, the stops are 0, 150, 300, 450, 600 and 750, which is clamped to 700. The bound
        // is read anew each turn, as the content size may change while rows are made.
        for (double at = viewport.First(); at < viewport.Last() + stride; at += stride) {
            viewport.MoveTo(at);
            if (isFound() || !list)
                return;
        }
        viewport.MoveTo(before);
    }
}

} // namespace ostrel::test
