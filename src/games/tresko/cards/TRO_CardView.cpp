/*
 * Adds this game's pictures, grey look, winner mark and weak-card motion to the common card view.
 * SetCard stores the text and lays out the face; later calls change flags, and lookChanged tells
 * the scene to read them again. ResetCard returns a card to its state in the deck, ending running
 * animations before it clears anything.
 */
#include "games/tresko/cards/TRO_CardView.h"

#include "core/services/MVK_IAudioService.h"
#include "games/tresko/cards/TRO_CardText.h"
#include "games/tresko/match/TRO_Constants.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"

namespace ostrel::tresko {

namespace {

constexpr double DeckScale = 1.75;
constexpr double WeakScale = 0.8;

QString SuitLetter(TRO_Suit suit)
{
    // Indexed by the enum's value, so the letters must keep the order of TRO_Suit.
    static const QString letters[] = {"C", "D", "H", "S"};
    return letters[static_cast<int>(suit)];
}

} // namespace

void TRO_CardView::SetCard(const QString& newCard)
{
    card = newCard;
    Initialize();
}

void TRO_CardView::Initialize()
{
    const auto text = TRO_CardText::Parse(card);
    // An unreadable text leaves the old face in place, although card already holds the new text.
    if (!text)
        return;
    const QString suit = SuitLetter(text->suit);
    if (const QUrl* sprite = cardAssets->ForSuit(suit))
        faceSprite = *sprite;
    face->Show(text->rank, suit, false);
    face->SetPipPicture(faceSprite);
    face->SetBackPicture(cardAssets->cardBackSprite);
}

void TRO_CardView::SetVisibility(bool isVisible)
{
    games::CardView::SetVisibility(isVisible, FlipTime);
}

void TRO_CardView::SetPack(bool packed)
{
    // Only stored here; the grey look follows at the next RefreshCardView.
    isPacked = packed;
}

void TRO_CardView::SetColor(bool bright)
{
    isBright = bright;
    Q_EMIT lookChanged();
}

void TRO_CardView::RefreshCardView()
{
    games::CardView::RefreshCardView();
    face->SetPipPicture(faceSprite);
    face->SetBackPicture(cardAssets->cardBackSprite);
    // A weak card turned up after it was laid out, as on a reconnection, stays grey.
    SetColor(IsCardVisible() && !isPacked && !isWeak);
}

void TRO_CardView::SetWinner(const QString& winnerCard, bool forcefully)
{
    // A marked winner stays marked, even for another winning card, until the call is forced or
    // HideCard clears it.
    if (isWinner && !forcefully)
        return;
    // Without the empty check, a card not yet set would win against an empty winnerCard.
    isWinner = !card.isEmpty() && card == winnerCard;
    Q_EMIT lookChanged();
}

void TRO_CardView::SetWeakCard()
{
    weakCardSequence.Kill(true);
    WeakCardSequence(0.2, true);
}

Tween TRO_CardView::WeakCardSequence(double moveTime, bool shouldMove)
{
    Tween sequence = Tween::Sequence(this);
    if (shouldMove)
        sequence.Join(Tween::MoveAnchoredY(this, this, GetWeakCardYPosition(), moveTime));
    // Set at once rather than at the end, so a refresh during the motion keeps the card grey.
    isWeak = true;
    sequence.Join(Tween::Scale(this, this, WeakScale, moveTime)).OnUpdate([this] { SetColor(false); });
    weakCardSequence = sequence;
    return sequence;
}

Tween TRO_CardView::DealCard(QQuickItem* parent, double x, double y, double moveTime, int siblingIndex)
{
    return games::CardView::DealCard(parent, {x, y}, {1, 1}, moveTime, [this, siblingIndex, moveTime] {
        Transform::SetSiblingIndex(this, siblingIndex);
        // A move time of 0 places the card silently.
        if (moveTime > 0)
            audioService->PlaySFX(TRO_AudioConstants::DealCards);
    });
}

Tween TRO_CardView::PositionCard(QPointF end, double moveTime, int siblingIndex)
{
    return Tween::MoveAnchored(this, this, end, moveTime).SetEase(Ease::OutCubic).OnStart([this, siblingIndex] {
        Transform::SetSiblingIndex(this, siblingIndex);
    });
}

void TRO_CardView::ResetCard(QQuickItem* parent)
{
    // Ended first, or a running weak-card motion would go on to shrink and grey the card after the
    // reset.
    weakCardSequence.Kill(true);
    CompleteAnimations();
    card.clear();
    faceSprite.clear();
    face->Clear();
    setVisible(false);
    if (parent)
        Transform::SetParent(this, parent, Transform::Keep::Local);
    Transform::SetScale(this, DeckScale);
    Transform::SetLocalPosition(this, {0, 0});
    HideCard();
}

void TRO_CardView::HideCard()
{
    isPacked = false;
    isWeak = false;
    games::CardView::SetVisibility(false, 0);
    // This follows the visibility change because RefreshCardView darkens a card that is face down,
    // and a card in the deck must be bright.
    SetColor(true);
    isWinner = false;
    Q_EMIT lookChanged();
}

} // namespace ostrel::tresko
