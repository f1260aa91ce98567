/*
 * Takes the mouse for the card being dragged and passes it on: moves go to the card, and a release
 * moves it once more, offers it to the drop targets and ends the drag if none took it.
 */
#include "games/common/drag/DragTable.h"

#include "games/common/drag/CardDrag.h"
#include "games/common/drag/DropTarget.h"
#include "platform/scene/Transform.h"

namespace ostrel::games {

namespace {

/// Above whatever the table's content stacks.
constexpr double OverlayZ = 1e6;

} // namespace

DragTable::DragTable(QQuickItem* parent)
    : QQuickItem(parent)
    , overlay(new QQuickItem(this))
{
    overlay->setZ(OverlayZ);
    setAcceptedMouseButtons(Qt::LeftButton);
}

DragTable* DragTable::Of(const QQuickItem* item)
{
    for (QQuickItem* above = item ? item->parentItem() : nullptr; above; above = above->parentItem())
        if (auto* table = qobject_cast<DragTable*>(above))
            return table;
    return nullptr;
}

bool DragTable::Begin(CardDrag* drag, QPointF worldPointer)
{
    if (dragged && dragged != drag)
        return false;
    dragged = drag;
    drag->lastPointer = worldPointer;
    grabMouse();
    return true;
}

void DragTable::Abandon(const CardDrag* drag)
{
    if (dragged != drag)
        return;
    // Cleared first, since ungrabMouse brings mouseUngrabEvent, which would otherwise end the drag
    // as a release.
    dragged = nullptr;
    ungrabMouse();
}

void DragTable::Register(DropTarget* target)
{
    // A target asks again when its scene or parent changes, and must still be offered a card only
    // once.
    if (!targets.contains(target))
        targets.append(target);
}

void DragTable::Unregister(DropTarget* target)
{
    targets.removeAll(target);
}

void DragTable::mouseMoveEvent(QMouseEvent* event)
{
    if (dragged)
        dragged->Move(WorldPointer(event));
}

void DragTable::mouseReleaseEvent(QMouseEvent* event)
{
    Finish(WorldPointer(event));
}

void DragTable::mouseUngrabEvent()
{
    // Something else took the pointer, such as a popup: the card goes back.
    if (CardDrag* drag = dragged) {
        dragged = nullptr;
        drag->EndDrag();
    }
}

QPointF DragTable::WorldPointer(const QMouseEvent* event) const
{
    return Transform::ToWorld(this, event->position());
}

void DragTable::OfferDrop(QPointF worldPointer)
{
    // A listener may destroy the card or change the list of targets, so the loop holds a guarded
    // pointer and walks a copy, the latest registered first.
    const QPointer<CardDrag> drag = dragged;
    for (const QPointer<DropTarget>& target : QList(targets.crbegin(), targets.crend())) {
        if (!drag || drag->dropped)
            return;
        if (target && target->IsUnder(worldPointer))
            target->OnDrop.Dispatch(drag.data());
    }
}

void DragTable::Finish(QPointF worldPointer)
{
    if (!dragged) {
        ungrabMouse();
        return;
    }
    dragged->Move(worldPointer);
    OfferDrop(worldPointer);
    // A target that took the card has had it abandoned, which leaves dragged null here.
    if (CardDrag* drag = dragged) {
        dragged = nullptr;
        drag->EndDrag();
    }
    ungrabMouse();
}

} // namespace ostrel::games
