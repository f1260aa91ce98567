#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/cards/CardFace.h"
#include "games/common/drag/CardDrag.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace ostrel::games {

/// One card on a table: its face, its turn between face and back, and its moves from place to place. A game's card
/// view derives from it and keeps the card's record; `face` draws what the game says it shows.
class CardView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardViewBase)
    SCENE_REF(CardFace, face)
    /// A card that the player may drag or tap.
    SCENE_OPTIONAL(CardDrag, drag)

public:
    using Callback = Tween::Callback;
    /// How the moves ease their way, which each game chooses.
    struct Easing {
        Ease deal = Ease::OutBack;
        Ease throwing = Ease::OutQuad;
    };

    using MVK_EventView::MVK_EventView;

    bool IsCardVisible() const { return isCardVisible; }
    void SetEasing(Easing easing) { this->easing = easing; }

    /// Turns the face up or down. With a time it turns edge-on about its vertical axis in half of it, towards
    /// `direction` (1 or -1), changes side, and turns back; otherwise at once, as it does when the side is shown
    /// already.
    Tween SetVisibility(bool visible, double time, int direction = 1);
    /// To `endPosition` in `parent` (anchored), upright and at `endScale`; `started` runs as the move begins.
    Tween DealCard(QQuickItem* parent, QPointF endPosition, QPointF endScale, double time, Callback started = {});
    /// The same, turned to `faceUp` at once as it leaves.
    Tween Throw(QQuickItem* parent, QPointF endPosition, QPointF endScale, double time, bool faceUp,
                Callback started = {});
    /// Onto `target`'s place, its angle and scale, face up, and then into it.
    Tween ThrowWithPosition(QQuickItem* target, double time, Callback started = {});
    /// Completes every running turn and move.
    void CompleteAnimations();

    /// Whether the drag, when there is one, takes gestures; a card that takes none lets presses through.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return drag && drag->IsIntractable(); }

protected:
    /// Shows the side that is up. A game that changes what a side shows calls it too.
    virtual void RefreshCardView();
    void OnDestroy() override;

private:
    bool isCardVisible = false;
    Easing easing;
    Tween visibilitySequence;
    Tween throwSequence;
    Tween dealSequence;
};

/// A place that holds one card view: a pile, a slot, a card of the hand.
class CardCell : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardCellBase)

public:
    using MVK_EventView::MVK_EventView;

    CardView* Card() const { return cardView; }
    bool IsInitialized() const { return initialized; }

    /// Holds the card, under itself when `setParent`, hidden until a move shows it.
    virtual void SetCard(CardView* card, bool setParent);
    Tween DealCard(double time, CardView::Callback started = {});
    Tween ThrowCard(double time, bool faceUp, CardView::Callback started = {});
    Tween ThrowCardWithPosition(QQuickItem* target, double time, CardView::Callback started = {});
    /// The card under the cell at once, upright, unscaled and shown.
    void SetPosition();
    /// With `clearPrevious`, keeps only its newest card; otherwise forgets its card and destroys every card under it.
    virtual void Reset(bool clearPrevious);
    /// Where the cards that `Reset` lets go of go instead of being destroyed, such as a table's spares; it takes them
    /// from under the cell.
    void GiveCardsBackTo(std::function<void(CardView*)> giveBack) { this->giveBack = std::move(giveBack); }

private:
    QList<CardView*> CardsUnder() const;
    std::function<void(CardView*)> giveBack;

    Ref<CardView> cardView;
    bool initialized = false;
};

} // namespace ostrel::games
