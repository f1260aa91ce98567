/*
 * Turns a press on a card into a tap or a drag. The press and the first moves arrive here; once
 * the pointer has gone far enough, BeginDrag hands the pointer to the table, which from then on
 * calls Move and at last EndDrag. The card is then taken by a drop target through DropDetected,
 * taken by the release rule, or returned to its home by PutBack. Gestures need intractable to be
 * true, and a taken card turns it off until a caller sets it again.
 */
#include "games/common/drag/CardDrag.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/drag/DragTable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <QLineF>

namespace ostrel::games {

namespace {

/// Units that the pointer must travel before a press becomes a drag rather than a tap.
constexpr double DragThreshold = 12;

} // namespace

CardDrag::CardDrag(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

CardDrag::~CardDrag()
{
    if (table)
        table->Abandon(this);
}

bool CardDrag::IsDragged() const
{
    return table && table->Dragged() == this;
}

void CardDrag::DropDetected(const QString& cellName)
{
    if (!IsDragged())
        return;
    MVK_Debug::LogFormat("<CardDrag/OnDropDetected>card {0} Drop on Cell {1} ", name, cellName);
    dropped = true;
    intractable = false;
    // Abandon clears the table's dragged card, so no EndDrag follows and the card does not slide
    // back.
    table->Abandon(this);
    // Back under its home, so that whatever clears the home clears the card too.
    if (home && Card())
        Transform::SetParent(Card(), home, Transform::Keep::World);
    OnDrop.Dispatch(cellName);
}

void CardDrag::DisableDrag()
{
    intractable = false;
    if (!IsDragged())
        return;
    table->Abandon(this);
    PutBack(false);
}

void CardDrag::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    pressPointer = WorldPointer(event);
}

void CardDrag::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pointer = WorldPointer(event);
    // The distance is measured from the press, not from the last move. Clearing pressed means that
    // one press tries to begin a drag once and no longer counts as a tap.
    if (pressed && QLineF(pressPointer, pointer).length() > DragThreshold) {
        pressed = false;
        BeginDrag(pointer);
    }
}

void CardDrag::mouseReleaseEvent(QMouseEvent*)
{
    const bool tapped = std::exchange(pressed, false);
    const DragTable* held = DragTable::Of(this);
    if (tapped && intractable && !(held && held->Dragged()))
        OnClick.Dispatch();
}

void CardDrag::mouseUngrabEvent()
{
    pressed = false;
}

void CardDrag::BeginDrag(QPointF worldPointer)
{
    QQuickItem* card = Card();
    if (!intractable) {
        LogIgnored(Ignored::NotIntractable, "OnBeginDrag", {});
        return;
    }
    table = DragTable::Of(this);
    if (!table || !card) {
        MVK_Debug::LogError("<CardDrag/OnBeginDrag> The card lies on no table");
        return;
    }
    if (const CardDrag* other = table->Dragged(); other && other != this) {
        LogIgnored(Ignored::AnotherIsDragged, "OnBeginDrag", other->name);
        return;
    }
    const QPointF pressedAt = pressPointer;
    // Begin sets lastPointer to the press point, so the Move below makes up the way already gone:
    // pressed at x 100 and now at 115, the card moves by 15.
    if (!table->Begin(this, pressedAt))
        return;
    // A slide from the last release must end before the position is read, or it would go on moving
    // the card.
    slideBack.Kill(true);
    dropped = false;
    home = card->parentItem();
    // Position and angle are read while the card is still under its home, because PutBack restores
    // them there.
    initialPosition = Transform::LocalPosition(card);
    initialAngle = Transform::Rotation(card);
    Transform::SetParent(card, table->Overlay(), Transform::Keep::World);
    Transform::SetWorldRotation(card, 0);
    OnBeginDrag.Dispatch();
    Move(worldPointer);
}

void CardDrag::Move(QPointF worldPointer)
{
    QQuickItem* card = Card();
    if (!intractable || !card) {
        LogIgnored(Ignored::NotIntractable, "OnDrag", {});
        return;
    }
    // Adding only the pointer's step keeps the card at the same offset from the pointer, wherever
    // it was pressed.
    Transform::SetWorldPosition(card, Transform::WorldPosition(card) + worldPointer - lastPointer);
    lastPointer = worldPointer;
    OnDrag.Dispatch();
}

void CardDrag::EndDrag()
{
    if (!intractable) {
        LogIgnored(Ignored::NotIntractable, "OnEndDrag", {});
        return;
    }
    QQuickItem* card = Card();
    if (!card)
        return;
    // The card goes home before the rule is asked, so that its position compares with
    // initialPosition.
    if (home)
        Transform::SetParent(card, home, Transform::Keep::World);
    OnEndDrag.Dispatch();
    if (releaseRule && releaseRule(initialPosition, Transform::LocalPosition(card))) {
        intractable = false;
        OnCompleteDrag.Dispatch();
        return;
    }
    PutBack(true);
}

void CardDrag::PutBack(bool slides)
{
    QQuickItem* card = Card();
    if (!card)
        return;
    if (home && card->parentItem() != home)
        Transform::SetParent(card, home, Transform::Keep::World);
    if (!home) {
        // Its place has gone with what held it.
        Destroy(card);
        return;
    }
    if (!slides) {
        Transform::SetLocalPosition(card, initialPosition);
        Transform::SetRotation(card, initialAngle);
        return;
    }
    slideBack = Tween::Sequence(this)
                    .Append(Tween::MoveLocal(this, card, initialPosition, SlideBackTime).SetEase(slideBackEase))
                    .Join(Tween::Rotate(this, card, initialAngle, SlideBackTime));
}

void CardDrag::LogIgnored(Ignored why, const char* gesture, const QString& dragged) const
{
    const QString where = QString("<CardDrag/%1>").arg(QString::fromLatin1(gesture));
    if (why == Ignored::AnotherIsDragged)
        MVK_Debug::LogErrorFormat(where + " Another card {0} is already dargging", dragged);
    else
        MVK_Debug::LogFormat(where + "card {0}  Intractable is false", name);
}

QPointF CardDrag::WorldPointer(const QMouseEvent* event) const
{
    return Transform::ToWorld(this, event->position());
}

} // namespace ostrel::games
