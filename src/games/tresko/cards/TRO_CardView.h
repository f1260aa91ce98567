#pragma once

#include "core/views/MVK_Dependencies.h"
#include "games/common/cards/CardView.h"
#include "games/tresko/look/TRO_CardAssets.h"
#include "platform/injection/Inject.h"

namespace ostrel::tresko {

/// A Tresko card on the kit's face: the server's two-letter text, the winner's border in the mark slot, grey while
/// packed or left out of the best three. Its back and pips are the card assets' pictures.
class TRO_CardView : public games::CardView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::tresko::TRO_CardAssets, cardAssets)
    /// A seat's cards hang below it, so its weak card drops rather than rises.
    SCENE_VALUE(bool, cardsHangDown, false)
    Q_PROPERTY(bool winner READ IsWinner NOTIFY lookChanged)
    Q_PROPERTY(bool bright READ IsBright NOTIFY lookChanged)

public:
    static constexpr double WEAK_CARD_Y_POS = 12.5;
    static constexpr double FlipTime = 0.4;

    using games::CardView::CardView;

    const QString& Card() const { return card; }
    bool IsWinner() const { return isWinner; }
    bool IsBright() const { return isBright; }

    /// Stores the text and shows it.
    void SetCard(const QString& newCard);
    /// A text of two characters shows its rank and suit; anything else changes nothing.
    void Initialize();
    /// Face up or down, with a flip when it changes.
    void SetVisibility(bool isVisible);
    void SetPack(bool packed);
    void SetColor(bool bright);
    void SetSprite() { RefreshCardView(); }
    /// The border shows when the card is `winnerCard`; once shown it stays unless `forcefully`.
    void SetWinner(const QString& winnerCard, bool forcefully);
    void SetWeakCard();
    Tween WeakCardSequence(double moveTime, bool shouldMove);
    double GetWeakCardYPosition() const { return cardsHangDown ? -WEAK_CARD_Y_POS : WEAK_CARD_Y_POS; }
    Tween DealCard(QQuickItem* parent, double x, double y, double moveTime, int siblingIndex);
    Tween PositionCard(QPointF end, double moveTime, int siblingIndex);
    /// Back to the deck pile, face down and blank.
    void ResetCard(QQuickItem* parent);
    void HideCard();

Q_SIGNALS:
    void lookChanged();

protected:
    void RefreshCardView() override;

private:
    Inject<MVK_IAudioService> audioService{this};
    QString card;
    /// The pip of the last suit read; a text of an unknown suit keeps it.
    QUrl faceSprite;
    bool isPacked = false;
    /// Left out of the best three once the common card is open.
    bool isWeak = false;
    bool isWinner = false;
    bool isBright = true;
    Tween weakCardSequence;
};

} // namespace ostrel::tresko
