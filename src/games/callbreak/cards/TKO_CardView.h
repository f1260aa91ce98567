#pragma once

#include "games/callbreak/look/TKO_GameplayAssets.h"
#include "games/callbreak/protocol/TKO_CardVo.h"
#include "games/common/cards/CardView.h"
#include "platform/injection/Inject.h"

namespace ostrel {
class MVK_IAudioService;
}

namespace ostrel::callbreak {

/// Callbreak's drag on a card: played by a tap, or let go far enough and higher than it started.
class TKO_CardDragView : public games::CardDrag {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TKO_CardDragView(QQuickItem* parent = nullptr);

protected:
    void LogIgnored(Ignored why, const char* gesture, const QString& dragged) const override;
};

/// One card of the Callbreak table: a hand card, face down until the hand turns over, or a card on the trick. A card
/// that is not lit never moves.
class TKO_CardView : public games::CardView {
    Q_OBJECT
    QML_ELEMENT
    /// The card back and the suits' pictures.
    SCENE_REF(ostrel::callbreak::TKO_GameplayAssets, gameplayAssets)
    /// The light of a playable card.
    SCENE_REF(QQuickItem, highlightMark)
    /// Shown over a card that waits for the server.
    SCENE_REF(QQuickItem, loaderObject)

public:
    using CardView::CardView;

    QString PlayerId;
    /// An opponent's dealt card has none.
    std::optional<TKO_CardVo> Vo;

    /// A dealt card, face down.
    void Initialise(const QString& id, const std::optional<TKO_CardVo>& card);
    /// A card played onto the table, face up at once. An unreadable text is logged and keeps the last record.
    void Initialise(const QString& id, const QString& card);
    void InitialiseCard();
    /// Lays out the face of a dealt card, once.
    void ShowFace();
    QString CardText() const { return Vo ? Vo->ToString() : QString(); }
    bool IsHighlighted() const { return isHighlighted; }
    void EnableHighlight();
    void DisableHighlight();
    /// After a second, the card dims and shows it waits.
    void SetActiveLoader(bool isActive);
    TKO_CardDragView* CardDragView() const { return qobject_cast<TKO_CardDragView*>(drag.Get()); }

    Tween DealCard(QQuickItem* parent, QPointF endPosition, QPointF endScale, double moveTime, bool playSound);
    /// `handWon` for the flight of a trick to its winner.
    Tween Throw(QQuickItem* parent, QPointF endPosition, QPointF endScale, double moveTime, bool handWon);
    Tween ThrowWithPosition(QQuickItem* target, double moveTime, bool handWon);
    void Reset();
    /// Ends its moves where they are and sets it upright and blank, as a new card, for the table's spares.
    void MakeSpare();

protected:
    void RefreshCardView() override;

private:
    Tween::Callback SoundFor(double moveTime, const QString& key);

    Inject<MVK_IAudioService> audioService{this};
    /// The suit's pictures, copied from the assets; none while the card has no suit.
    TKO_CardSprite frontCardSprite;
    bool isHighlighted = false;
    bool isFacePending = false;
    RoutineHandle loaderRoutine;
};

} // namespace ostrel::callbreak
