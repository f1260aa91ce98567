#pragma once

#include "games/common/cards/CardView.h"
#include "games/rummy/cards/MYO_CardVo.h"
#include "games/rummy/look/MYO_GameplayAssets.h"

namespace ostrel::rummy {

/// Rummy's drag on a card.
class MYO_CardDragView : public games::CardDrag {
    Q_OBJECT
    QML_ELEMENT

public:
    using CardDrag::CardDrag;
};

/// One card of the Rummy table, of the result and of the discard viewer: its record, its face and the wild mark.
class MYO_CardView : public games::CardView {
    Q_OBJECT
    QML_ELEMENT
    /// Shown on a wild card, face up or down.
    SCENE_REF(QQuickItem, wildCardIcon)
    SCENE_REF(ostrel::rummy::MYO_GameplayAssets, gameplayAssets)

public:
    using CardView::CardView;

    /// The card shown; none shows a back.
    MYO_Card Vo;
    QString PlayerId;

    /// A card of a hand or a pile, face down until its caller turns it; it may be dragged once made interactable.
    void Initialise(const MYO_Card& card);
    /// A card read from its text, face up, never dragged.
    void Initialise(const QString& text);
    /// Chooses the face of `Vo`; a card face down takes it when it first turns up.
    void InitialiseCard();
    bool IsWildCard() const { return Vo && Vo->isWildCard; }
    void SetWildCard(bool isWildCard);
    void SetActiveWildCard(bool active);
    void SetPlayerId(const QString& playerId) { PlayerId = playerId; }
    void EnableInterable() { SetInteractable(true); }
    void DisableInterable() { SetInteractable(false); }
    MYO_CardDragView* CardDragView() const { return qobject_cast<MYO_CardDragView*>(drag.Get()); }

    Tween DealCard(QQuickItem* parent, QPointF endPosition, QPointF endScale, double moveTime, bool playSound);
    Tween Throw(QQuickItem* parent, QPointF endPosition, QPointF endScale, double moveTime, bool visiable);
    Tween ThrowWithPosition(QQuickItem* parent, double moveTime);
    void Reset();

protected:
    void RefreshCardView() override;

private:
    Tween::Callback SoundFor(double moveTime, bool playSound = true);

    /// The face shown is not yet that of `Vo`.
    bool faceOwed = false;
    /// The face picture chosen for the card shown.
    MYO_CardSprite frontCardSprite;
};

} // namespace ostrel::rummy
