#include "ui/base/Control.h"

#include "ui/base/InputBlocker.h"

namespace ostrel {

Control::Control(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void Control::Refresh()
{
    if (!TakesInput())
        mouseUngrabEvent();
}

void Control::mousePressEvent(QMouseEvent*)
{
    // First, because the end of editing may be what makes this control interactable, or not.
    EndEditing(window());
    held = TakesInput();
    SetPressed(held);
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    SetPressed(held && contains(event->position()));
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    const bool activates = held && contains(event->position()) && !InputBlocker::Covers(this);
    mouseUngrabEvent();
    if (activates)
        Activate();
}

void Control::mouseDoubleClickEvent(QMouseEvent*)
{
    // Both presses have arrived already; accepting keeps the event from what lies beneath.
}

void Control::mouseUngrabEvent()
{
    held = false;
    SetPressed(false);
}

void Control::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    event->setAccepted(key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
    if (event->isAccepted() && !event->isAutoRepeat() && TakesInput())
        Activate();
}

void Control::SetPressed(bool down)
{
    if (std::exchange(pressed, down) != down)
        Q_EMIT pressedChanged();
}

} // namespace ostrel
