/*
 * Animates a card with tween sequences and lets a cell hold one and start its moves. The side that
 * is up changes in isCardVisible first, and RefreshCardView then passes it to the face, at once or
 * halfway through a flip. Moves reparent the card when they start or complete, not when they are
 * asked for. A cell passes itself as the new parent, so a card dealt or thrown to it ends at its
 * origin, and Reset later finds the cards by looking through its children.
 */
#include "games/common/cards/CardView.h"

#include "platform/scene/Transform.h"

namespace ostrel::games {

namespace {

constexpr double EdgeOn = 90;

} // namespace

Tween CardView::SetVisibility(bool visible, double time, int direction)
{
    // There is nothing to animate here, so the face is refreshed at once and the caller gets an
    // empty tween.
    if (visible == isCardVisible || time <= 0) {
        isCardVisible = visible;
        RefreshCardView();
        return {};
    }
    isCardVisible = visible;
    // The second half turns back to the angle the face had before. With a time of 0.4, it turns
    // for 0.2 to 90 degrees, where neither side can be seen, changes side, and turns for 0.2 back.
    const double former = Transform::Flip(face).y();
    visibilitySequence = Tween::Sequence(this)
                             .Append(Tween::Flip(this, face, -EdgeOn * direction, time / 2))
                             .AppendCallback([this] { RefreshCardView(); })
                             .Append(Tween::Flip(this, face, former, time / 2));
    return visibilitySequence;
}

Tween CardView::DealCard(QQuickItem* parent, QPointF endPosition, QPointF endScale, double time, Callback started)
{
    dealSequence = Tween::Sequence(this)
                       .Append(Tween::MoveAnchored(this, this, endPosition, time).SetEase(easing.deal))
                       .Join(Tween::Rotate(this, this, 0, time))
                       .Join(Tween::Scale(this, this, endScale, time))
                       .OnStart([this, parent = QPointer(parent), started] {
                           // Keeping the world placement stops the card from jumping as it changes
                           // parent. The parent is held weakly, because it may be deleted between
                           // the call and the start.
                           if (parent)
                               Transform::SetParent(this, parent, Transform::Keep::World);
                           setVisible(true);
                           if (started)
                               started();
                       });
    return dealSequence;
}

Tween CardView::Throw(QQuickItem* parent, QPointF endPosition, QPointF endScale, double time, bool faceUp,
                      Callback started)
{
    throwSequence = Tween::Sequence(this)
                        .Append(Tween::MoveAnchored(this, this, endPosition, time).SetEase(easing.throwing))
                        .Join(Tween::Rotate(this, this, 0, time))
                        .Join(Tween::Scale(this, this, endScale, time))
                        .OnStart([this, parent = QPointer(parent), faceUp, started] {
                            if (parent)
                                Transform::SetParent(this, parent, Transform::Keep::World);
                            setVisible(true);
                            // A time of zero takes the immediate path of SetVisibility, so no flip
                            // runs alongside the throw.
                            SetVisibility(faceUp, 0);
                            if (started)
                                started();
                        });
    return throwSequence;
}

Tween CardView::ThrowWithPosition(QQuickItem* target, double time, Callback started)
{
    const QPointer<QQuickItem> place = target;
    // The target may be deleted during the move; the card then stays under its old parent. Its
    // position, angle and scale are read now, so a target that moves later is not followed.
    return Tween::Sequence(this)
        .Append(Tween::Move(this, this, Transform::WorldPosition(target), time).SetEase(Ease::Linear))
        .Join(Tween::RotateWorld(this, this, Transform::WorldRotation(target), time))
        .Join(Tween::Scale(this, this, Transform::Scale(target), time))
        .OnStart([this, started] {
            setVisible(true);
            SetVisibility(true, 0);
            if (started)
                started();
        })
        .OnComplete([this, place] {
            if (!place)
                return;
            Transform::SetParent(this, place, Transform::Keep::World);
            // Once the card is inside the place, the place's own scale applies to it, so the
            // card's must be 1.
            Transform::SetScale(this, 1);
        });
}

void CardView::CompleteAnimations()
{
    visibilitySequence.Kill(true);
    throwSequence.Kill(true);
    dealSequence.Kill(true);
}

void CardView::SetInteractable(bool interactable)
{
    // IsInteractable reads the drag's own flag; disabling the item as well is what lets presses
    // reach whatever lies beneath.
    if (drag)
        drag->SetIntractable(interactable);
    if (drag)
        drag->setEnabled(interactable);
}

void CardView::RefreshCardView()
{
    face->SetFaceUp(isCardVisible);
}

void CardView::OnDestroy()
{
    // Completing comes before the base class's part, so that the final callbacks meet a card not
    // yet torn down.
    CompleteAnimations();
    MVK_EventView::OnDestroy();
}

void CardCell::SetCard(CardView* card, bool setParent)
{
    // The card must not be null: it is hidden below without a check. A card held before is
    // forgotten, but it stays where it is among the items.
    cardView = card;
    if (setParent)
        Transform::SetParent(card, this, Transform::Keep::World);
    initialized = true;
    card->setVisible(false);
}

Tween CardCell::DealCard(double time, CardView::Callback started)
{
    // An empty cell returns an empty tween and never runs `started`.
    return cardView ? cardView->DealCard(this, {0, 0}, {1, 1}, time, std::move(started)) : Tween();
}

Tween CardCell::ThrowCard(double time, bool faceUp, CardView::Callback started)
{
    return cardView ? cardView->Throw(this, {0, 0}, {1, 1}, time, faceUp, std::move(started)) : Tween();
}

Tween CardCell::ThrowCardWithPosition(QQuickItem* target, double time, CardView::Callback started)
{
    return cardView ? cardView->ThrowWithPosition(target, time, std::move(started)) : Tween();
}

void CardCell::SetPosition()
{
    if (!cardView)
        return;
    // The parent comes first, since the position, rotation and scale set below are relative to it.
    Transform::SetParent(cardView, this, Transform::Keep::Local);
    cardView->setVisible(true);
    Transform::SetAnchoredPosition(cardView, {0, 0});
    Transform::SetRotation(cardView, 0);
    Transform::SetScale(cardView, 1);
}

void CardCell::Reset(bool clearPrevious)
{
    // The list is a copy, so giving back or destroying cards does not disturb the loop. The newest
    // card is the last child: of three cards, clearPrevious lets the first two go and leaves
    // cardView as it was.
    QList<CardView*> cards = CardsUnder();
    if (clearPrevious && !cards.isEmpty())
        cards.removeLast();
    if (!clearPrevious) {
        cardView = nullptr;
        initialized = false;
    }
    for (CardView* card : cards) {
        if (giveBack)
            giveBack(card);
        else
            Destroy(card);
    }
}

QList<CardView*> CardCell::CardsUnder() const
{
    QList<CardView*> cards;
    // Only direct children count, and a card already marked destroyed is passed over so that it is
    // not let go of twice.
    for (QQuickItem* child : childItems())
        if (auto* card = qobject_cast<CardView*>(child); card && !card->IsDestroyed())
            cards.append(card);
    return cards;
}

} // namespace ostrel::games
