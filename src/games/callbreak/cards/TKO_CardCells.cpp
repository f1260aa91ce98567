/*
 * Implements the slots that hold Callbreak's cards in a hand and in the trick. A hand slot listens
 * to its card's drag and turns a tap or a finished drag into ThrowCard; it listens to one drag at
 * a time and lets go of it before its card changes. A trick slot sends its card on to the winner.
 */
#include "games/callbreak/cards/TKO_CardCells.h"

#include "platform/scene/Transform.h"

namespace ostrel::callbreak {

namespace {

constexpr double LitScale = 1.15;

} // namespace

void TKO_PlayerCardCell::OnCreate()
{
    TKO_CardCell::OnCreate();
    // Kept so that highlighting always starts from the laid-out size. A slot at 0.8 is lit at
    // 0.92, however often it is lit.
    initialScale = Transform::Scale(this).x();
}

void TKO_PlayerCardCell::SetCard(games::CardView* card, bool setParent)
{
    // Comes first, as the old card's drag would otherwise still play whatever card the slot holds
    // next.
    Unsubscribe();
    TKO_CardCell::SetCard(card, setParent);
    if (!card || !card->drag)
        return;
    // A QPointer, which turns null if the drag is destroyed; Unsubscribe then has nothing to do.
    subscribed = card->drag.Get();
    Listen(subscribed->OnCompleteDrag, &TKO_PlayerCardCell::DiscardCard);
    Listen(subscribed->OnClick, &TKO_PlayerCardCell::DiscardCard);
}

void TKO_PlayerCardCell::Reset(bool clearPrevious)
{
    // A card that outlives the slot must not be played from it.
    Unsubscribe();
    TKO_CardCell::Reset(clearPrevious);
}

void TKO_PlayerCardCell::EnableHighlight()
{
    Transform::SetScale(this, initialScale * LitScale);
    if (TKO_CardView* card = CardView())
        card->EnableHighlight();
}

void TKO_PlayerCardCell::DisableHighlight()
{
    Transform::SetScale(this, initialScale);
    if (TKO_CardView* card = CardView())
        card->DisableHighlight();
}

void TKO_PlayerCardCell::DisableSelectedHighlight()
{
    if (TKO_CardView* card = CardView())
        card->DisableHighlight();
}

void TKO_PlayerCardCell::DiscardCard()
{
    TKO_CardView* card = CardView();
    if (!card)
        return;
    gameSignals->ThrowCard.Dispatch(card, card->CardText());
    // Asked after the listeners have run, so the card is hidden only if the slot is still
    // initialised by then.
    if (IsInitialized())
        card->setVisible(false);
}

void TKO_PlayerCardCell::Unsubscribe()
{
    if (!subscribed)
        return;
    StopListening(subscribed->OnCompleteDrag);
    StopListening(subscribed->OnClick);
    subscribed = nullptr;
}

Tween TKO_TrickCardCell::HandCompleted(QQuickItem* parent, QPointF endScale, double time, bool reset)
{
    // An empty slot gives an empty sequence, so callers can chain it like any other.
    TKO_CardView* card = CardView();
    if (!card)
        return Tween::Sequence(this);
    return card->Throw(parent, {0, 0}, endScale, time, true).OnComplete([this, reset] {
        if (reset)
            Reset(false);
    });
}

} // namespace ostrel::callbreak
