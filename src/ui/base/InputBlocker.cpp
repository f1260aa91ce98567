/*
 * Keeps keyboard and pointer input from reaching what lies under a visible blocker. Everything
 * rests on one walk through the visible items in drawing order: what comes after the last blocker
 * may take Tab, and what comes before one may be covered. Key presses are caught by an event
 * filter on the window, which follows the blocker from window to window.
 */
#include "ui/base/InputBlocker.h"

#include "ui/base/Control.h"

#include <QQuickWindow>

#include <algorithm>

namespace ostrel {
namespace {

/// Visits the visible items in the order in which they are drawn.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item->isVisible())
        return;
    visit(item);
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z keep their child order, so the later one counts as drawn on top.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        Walk(child, visit);
}

/// Where Tab stops: only after the last blocker.
QList<QQuickItem*> TabStops(QQuickWindow* window)
{
    QList<QQuickItem*> stops;
    Walk(window->contentItem(), [&](QQuickItem* item) {
        const auto* control = qobject_cast<Control*>(item);
        if (qobject_cast<InputBlocker*>(item))
            stops.clear();
        else if (item->activeFocusOnTab() && item->isEnabled() && (!control || control->TakesInput()))
            stops.append(item);
    });
    return stops;
}

void MoveFocus(QQuickWindow* window, bool forward)
{
    const QList<QQuickItem*> stops = TabStops(window);
    if (stops.isEmpty())
        return;
    const qsizetype current = stops.indexOf(window->activeFocusItem());
    // With three stops and none focused, current is -1: forward gives 0 and backward gives 2.
    // Forward from the last gives 3, which the modulo below wraps to 0.
    const qsizetype next = forward ? current + 1 : (current <= 0 ? stops.size() : current) - 1;
    stops[next % stops.size()]->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace

void EndEditing(QQuickWindow* window)
{
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    // The content item is the window's root, not a field or control, so it keeps its focus.
    if (focused && focused != window->contentItem())
        focused->setFocus(false);
}

InputBlocker::InputBlocker(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setCursor(Qt::ArrowCursor);
    // Given a parent from the start, it joins the window before `itemChange` is its own.
    Watch(window());
}

bool InputBlocker::Covers(const QQuickItem* item)
{
    if (!item || !item->window())
        return false;
    bool passed = false;
    bool covered = false;
    Walk(item->window()->contentItem(), [&](QQuickItem* other) {
        // Only the item's centre is tested, mapped into the blocker's coordinates. A blocker
        // inside the item does not count as covering it.
        if (passed && qobject_cast<InputBlocker*>(other) && !item->isAncestorOf(other))
            covered = covered || other->contains(other->mapFromItem(item, item->boundingRect().center()));
        // Set after the test, so blockers drawn earlier are passed over. An invisible item is
        // never reached and counts as uncovered.
        passed = passed || other == item;
    });
    return covered;
}

void InputBlocker::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        Watch(data.window);
}

void InputBlocker::Watch(QQuickWindow* newWindow)
{
    // The old window must lose the filter, or its key presses would still be handled here.
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = newWindow;
    if (watchedWindow)
        watchedWindow->installEventFilter(this);
}

bool InputBlocker::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isVisible())
        return false;
    // Focus may have been taken before the blocker appeared, so it is checked at each key press,
    // before the key is delivered.
    if (Covers(watchedWindow->activeFocusItem()))
        EndEditing(watchedWindow);
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() != Qt::Key_Tab && press->key() != Qt::Key_Backtab)
        return false;
    MoveFocus(watchedWindow, press->key() == Qt::Key_Tab && !press->modifiers().testFlag(Qt::ShiftModifier));
    // Consumes Tab, so that the window does not move the focus a second time.
    return true;
}

void InputBlocker::mousePressEvent(QMouseEvent*)
{
    EndEditing(window());
}

void InputBlocker::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void InputBlocker::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace ostrel
