/*
 * Runs a Callbreak card through its life: dealt or played, lit, thrown, and reset for another use.
 * A dealt card keeps its face pending until ShowFace lays it out, either as its flight begins or
 * when a refresh finds it face up; a played card gets its face at once. Changes of light end in
 * RefreshCardView, which sets the pictures and the mark from the current state. Both forms of
 * Initialise start with Reset, so nothing of the previous card remains unless its new text is
 * unreadable.
 */
#include "games/callbreak/cards/TKO_CardView.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_IAudioService.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/rules/TKO_TableRules.h"
#include "platform/scene/Transform.h"

namespace ostrel::callbreak {

namespace {

constexpr double LoaderDelay = 1;
constexpr double WaitingOpacity = 0.75;

} // namespace

TKO_CardDragView::TKO_CardDragView(QQuickItem* parent)
    : CardDrag(parent)
{
    SetReleaseRule(&TKO_TableRules::IsPlayedByDrag);
    SetSlideBackEase(Ease::OutBack);
}

void TKO_CardDragView::LogIgnored(Ignored why, const char*, const QString& dragged) const
{
    // A card that is not lit ignores gestures without a word.
    if (why == Ignored::AnotherIsDragged)
        MVK_Debug::LogWarning("<TKO_CardDragView> Another card " + dragged + " is already dargging");
}

void TKO_CardView::Initialise(const QString& id, const std::optional<TKO_CardVo>& card)
{
    Reset();
    PlayerId = id;
    Vo = card;
    if (drag)
        drag->SetName(CardText());
    // Its face is laid out once its flight begins or it turns over, not in the busy frame of the deal.
    isFacePending = true;
    SetVisibility(false, 0);
}

void TKO_CardView::ShowFace()
{
    // The flag is cleared before the call because InitialiseCard refreshes the card, and a refresh
    // of a visible card comes back here. Left set, it would make the two call each other without
    // end.
    if (std::exchange(isFacePending, false))
        InitialiseCard();
}

void TKO_CardView::Initialise(const QString& id, const QString& card)
{
    Reset();
    PlayerId = id;
    if (const auto read = TKO_CardVo::Parse(card))
        Vo = read;
    else
        MVK_Debug::LogError("<TKO_CardView/Initialise> throw an error Not a card: " + card);
    // Called directly, since Reset has cleared the pending flag and ShowFace would do nothing.
    InitialiseCard();
    SetVisibility(true, 0);
}

void TKO_CardView::InitialiseCard()
{
    // An opponent's card shows only its back.
    const TKO_CardSprite* sprite = Vo ? gameplayAssets->cardSprites->ForSuit(Vo->suit) : nullptr;
    // Covers both a card without a record and a suit for which the assets give no picture.
    if (!sprite) {
        frontCardSprite.Reset();
        face->Clear();
    } else {
        frontCardSprite.CopyFrom(*sprite);
        face->Show(TKO_GameExtensions::ToCardString(Vo->value), Vo->suit, false);
    }
    RefreshCardView();
}

void TKO_CardView::EnableHighlight()
{
    isHighlighted = true;
    SetInteractable(true);
    RefreshCardView();
}

void TKO_CardView::DisableHighlight()
{
    // Most of a hand is not lit when the turn ends: those cards have nothing to change.
    if (!isHighlighted && (!drag || !drag->isEnabled()))
        return;
    // Cleared before the refresh below, which chooses the normal or the lit picture by it.
    isHighlighted = false;
    if (drag)
        drag->DisableDrag();
    SetInteractable(false);
    RefreshCardView();
}

void TKO_CardView::SetActiveLoader(bool isActive)
{
    // The card looks normal at once in either case; when the loader is wanted, the dimming follows
    // after the delay.
    setOpacity(1);
    loaderObject->setVisible(false);
    if (!isActive)
        return;
    // A repeated call starts the second anew, so two waits never run side by side.
    loaderRoutine.Stop();
    loaderRoutine = StartRoutine([this]() -> Routine {
        co_await Seconds(LoaderDelay);
        setOpacity(WaitingOpacity);
        loaderObject->setVisible(true);
    });
}

Tween TKO_CardView::DealCard(QQuickItem* parent, QPointF endPosition, QPointF endScale, double moveTime, bool playSound)
{
    // Without sound, a time of 0 is passed to SoundFor, which then returns an empty callback. The
    // callback given to the base is still needed, as it also lays out the pending face.
    return CardView::DealCard(parent, endPosition, endScale, moveTime,
                              [this, sound = SoundFor(playSound ? moveTime : 0, TKO_AudioConstants::DEAL_CARDS)] {
                                  ShowFace();
                                  if (sound)
                                      sound();
                              });
}

Tween TKO_CardView::Throw(QQuickItem* parent, QPointF endPosition, QPointF endScale, double moveTime, bool handWon)
{
    const QString& sound = handWon ? TKO_AudioConstants::HAND_WON : TKO_AudioConstants::DEAL_CARDS;
    return CardView::Throw(parent, endPosition, endScale, moveTime, true, SoundFor(moveTime, sound));
}

Tween TKO_CardView::ThrowWithPosition(QQuickItem* target, double moveTime, bool handWon)
{
    const QString& sound = handWon ? TKO_AudioConstants::HAND_WON : TKO_AudioConstants::DEAL_CARDS;
    return CardView::ThrowWithPosition(target, moveTime, SoundFor(moveTime, sound));
}

void TKO_CardView::Reset()
{
    // Stopped first, so that a wait begun for the last card cannot dim the next one.
    loaderRoutine.Stop();
    // Moves are finished here, with the effects of their end, before the state below is cleared.
    // MakeSpare avoids those effects by killing the moves beforehand.
    CompleteAnimations();
    SetActiveLoader(false);
    isHighlighted = false;
    isFacePending = false;
    SetInteractable(false);
    SetVisibility(false, 0);
    face->Clear();
    frontCardSprite.Reset();
    if (drag)
        drag->SetName({});
    // Comes last, so that the pictures are drawn from the cleared state.
    RefreshCardView();
}

void TKO_CardView::MakeSpare()
{
    // Killed, not completed: a move's end would put the card back on the table it has left.
    Tween::KillAll(this);
    // The face is an item of its own, so killing the card's tweens does not reach those that run
    // on it.
    Tween::KillAll(face);
    Reset();
    // Reset leaves flip, rotation and scale alone, and a move killed halfway may have left any of
    // them in between.
    Transform::SetFlip(face, {0, 0});
    Transform::SetRotation(this, 0);
    Transform::SetScale(this, 1);
}

void TKO_CardView::RefreshCardView()
{
    // A card turned face up gets its pending face before the base class and the lines below draw
    // it.
    if (IsCardVisible())
        ShowFace();
    CardView::RefreshCardView();
    face->SetPipPicture(isHighlighted ? frontCardSprite.highlight : frontCardSprite.normal);
    face->SetBackPicture(gameplayAssets->cardSprites->cardBackSprite);
    // A lit card that lies face down shows no mark; it appears once the card is turned and
    // refreshed.
    highlightMark->setVisible(isHighlighted && IsCardVisible());
}

Tween::Callback TKO_CardView::SoundFor(double moveTime, const QString& key)
{
    // A move that takes no time is silent, and callers must expect an empty callback.
    if (moveTime <= 0)
        return {};
    // The key is captured by value, since the callback runs after this call has returned.
    return [this, key] { audioService->PlaySFX(key); };
}

} // namespace ostrel::callbreak
