/*
 * Shows one Rummy card from a shared record and puts off laying out its face until the card is
 * visible. Both Initialise methods reset the view, take the new record and mark the face as owed;
 * RefreshCardView then settles that debt and redraws the pictures and the wild mark. The movement
 * methods hand over to CardView, adding a sound callback chosen by SoundFor.
 */
#include "games/rummy/cards/MYO_CardView.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_IAudioService.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"

namespace ostrel::rummy {

void MYO_CardView::Initialise(const MYO_Card& card)
{
    Reset();
    Vo = card;
    if (drag)
        drag->SetName(card ? card->ToString() : "");
    SetVisibility(false, 0);
    InitialiseCard();
}

void MYO_CardView::Initialise(const QString& text)
{
    Reset();
    const std::optional<MYO_CardVo> card = MYO_GameExtensions::ToCardVo(text);
    Vo = card ? std::make_shared<MYO_CardVo>(*card) : nullptr;
    InitialiseCard();
    SetVisibility(true, 0);
}

void MYO_CardView::InitialiseCard()
{
    // A deal makes a hand's cards face down in one frame and turns them up one by one: each lays out its face then.
    faceOwed = true;
    RefreshCardView();
}

void MYO_CardView::SetWildCard(bool isWildCard)
{
    if (!Vo) {
        MVK_Debug::Log("<MYO_CardView/SetWildCard> Vo is null please assign Vo");
        return;
    }
    // The record is shared, so a group that points at it sees the new mark too.
    Vo->isWildCard = isWildCard;
    RefreshCardView();
}

// Lasts only until the next RefreshCardView, which sets the icon from the record again.
void MYO_CardView::SetActiveWildCard(bool active)
{
    wildCardIcon->setVisible(active);
}

Tween MYO_CardView::DealCard(QQuickItem* parent, QPointF endPosition, QPointF endScale, double moveTime, bool playSound)
{
    return CardView::DealCard(parent, endPosition, endScale, moveTime, SoundFor(moveTime, playSound));
}

Tween MYO_CardView::Throw(QQuickItem* parent, QPointF endPosition, QPointF endScale, double moveTime, bool visiable)
{
    return CardView::Throw(parent, endPosition, endScale, moveTime, visiable, SoundFor(moveTime));
}

Tween MYO_CardView::ThrowWithPosition(QQuickItem* parent, double moveTime)
{
    return CardView::ThrowWithPosition(parent, moveTime, SoundFor(moveTime));
}

// Vo keeps its old record here; dropping faceOwed stops the refresh below from laying out that
// record's face.
void MYO_CardView::Reset()
{
    CompleteAnimations();
    DisableInterable();
    SetVisibility(false, 0);
    face->Clear();
    frontCardSprite.Reset();
    faceOwed = false;
    RefreshCardView();
}

void MYO_CardView::RefreshCardView()
{
    // With no record there is only a face to clear, so that is done even while the card is face
    // down.
    if (faceOwed && (IsCardVisible() || !Vo)) {
        faceOwed = false;
        // A value below 2 names no card of a suit: it shows as the printed joker.
        const bool jokerFace = Vo && Vo->value <= 1;
        // Value 0 asks for the joker's picture, value 2 for one of its suit; a null result leaves
        // an empty URL.
        const MYO_CardSprite* sprite = Vo ? gameplayAssets->cardSprites->For(Vo->suit, jokerFace) : nullptr;
        frontCardSprite.normal = sprite ? sprite->normal : QUrl();
        if (!Vo)
            face->Clear();
        else
            face->Show(MYO_GameExtensions::ToCardString(Vo->value), Vo->suit, jokerFace);
    }
    CardView::RefreshCardView();
    face->SetPipPicture(frontCardSprite.normal);
    face->SetBackPicture(gameplayAssets->cardSprites->cardBackSprite);
    wildCardIcon->setVisible(IsWildCard());
}

Tween::Callback MYO_CardView::SoundFor(double moveTime, bool playSound)
{
    // An instant move, with a time of 0 or less, gets an empty callback and so makes no sound.
    if (moveTime <= 0 || !playSound)
        return {};
    return [this] { audioService->PlaySFX(MYO_AudioConstants::DEAL_CARDS); };
}

} // namespace ostrel::rummy
