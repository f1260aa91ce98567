/*
 * Runs one seat at the table: its player, hand, bid bubble, turn ring and thrown card. The
 * mediator turns game signals into calls on the view and sends the view's own signals back.
 * cardCells holds the scene's hand slots, while CardCells holds those in use: SetCells picks them,
 * ThrowCard takes one out as an own card leaves, and card indexes count in CardCells. So SetCells
 * has to come before SetCard, and SetCard before DealCard. A turn is armed by StartTurn, counted
 * down by AdvanceTimer and cleared by StopTurn.
 */
#include "games/callbreak/seats/TKO_PlayerSeatView.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/callbreak/TKO_Constants.h"
#include "games/callbreak/rules/TKO_TableRules.h"
#include "games/common/effects/SlowChange.h"
#include "games/common/gameplay/Frames.h"
#include "platform/scene/Transform.h"

namespace ostrel::callbreak {

using namespace TKO_TableRules;

namespace {

constexpr double BubbleTime = 0.25;
constexpr double WinScale = 1.2;
constexpr double WinScaleTime = 0.2;
constexpr double PulseAmount = 0.25;
constexpr double PulseTime = 0.25;
constexpr int PulseVibrato = 10;
constexpr double PulseElasticity = 3;
/// The hand turns over card by card, from the left.
constexpr double TurnOverStagger = 0.25;
} // namespace

void TKO_PlayerSeatView::OnCreate()
{
    MVK_EventView::OnCreate();
    ListenToClick(hudButton->Clicked, OnHudButtonClicked);
    ResetSeat();
}

void TKO_PlayerSeatView::ReserveSeat(const QString& id, const MVK_PlayerInfoVo& playerInfoVo)
{
    PlayerInfoVo = playerInfoVo;
    playerId = id;
    nameText->SetPlainText(playerInfoVo.GetName());
    // A picture not shown before is read whole to learn its size: a frame later, not in the busy frame of the join.
    // Until then the seat shows none, rather than the last player's under the new name.
    const QUrl picture = playerInfoVo.GetAvatarSprite();
    // Drops a picture still waiting for its frame, which would otherwise appear under the name
    // just set.
    avatarShowing.Stop();
    if (avatar->Source() != picture) {
        avatar->SetSource({});
        avatarShowing = games::InTheNextFrame(*this, [this, picture] { avatar->SetSource(picture); });
    }
    seatReservedPanel->setVisible(true);
    SeatReserved = true;
}

void TKO_PlayerSeatView::ResetSeat()
{
    ResetMessageSequence();
    winAnimationView->Reset();
    StopTurn();
    seatReservedPanel->setVisible(false);
    handTextHolder->setVisible(false);
    pointTextHolder->setVisible(false);
    // The name and the picture hide with the panel and stay until the next player's replace them: a round's start
    // seats the same players again, and laying out their names twice would weigh on its frame.
    playerId.clear();
    SeatReserved = false;
    dealerObject->setVisible(false);
    // The tween goes first, or a win animation still growing the badge would overwrite the scale
    // set next.
    hudTween.Kill();
    Transform::SetScale(playerSeatHudRect, 1);
    handCallTween.Kill();
    handCallAnimationPanel->setVisible(false);
    ResetCardCell();
    // ResetCardCell leaves the trick slot alone, so emptying the whole seat takes this second
    // call.
    trickCardCell->Reset(false);
}

void TKO_PlayerSeatView::SetHand(int hand, int totalHand)
{
    handTextHolder->setVisible(true);
    handText->SetPlainText(HandText(hand, totalHand));
}

void TKO_PlayerSeatView::SetPoints(const QString& point)
{
    pointTextHolder->setVisible(true);
    pointText->SetText(PointsText(point));
}

void TKO_PlayerSeatView::EnableHandCall(bool active, int totalhand)
{
    // Stops a bubble that is still growing or shrinking, so that two tweens never work on its
    // scale together.
    handCallTween.Kill();
    if (!active) {
        // The bubble shrinks to scale 0 but stays visible until ResetSeat hides it; the next bid
        // starts again from 0.
        if (handCallAnimationPanel->isVisible())
            handCallTween = Tween::Scale(this, handCallAnimationPanel, 0, BubbleTime).SetEase(Ease::InBack);
        return;
    }
    const QString text = localizationService->GetText("TKO_Gameplay_009") + ' ' + QString::number(totalhand);
    localizationService->LocalizeText(handCallAnimationText, text, false);
    // A fresh bid starts with no tricks against it. This also brings the text holder into view.
    SetHand(0, totalhand);
    audioService->PlaySFX(TKO_AudioConstants::BID_SELECTION);
    Transform::SetScale(handCallAnimationPanel, 0);
    handCallAnimationPanel->setVisible(true);
    handCallTween = Tween::Scale(this, handCallAnimationPanel, 1, BubbleTime).SetEase(Ease::OutBack);
}

void TKO_PlayerSeatView::ResetMessageSequence()
{
    messageBubble->ResetMessageSequence();
    emoticonsView->Emoji()->Reset();
}

Tween TKO_PlayerSeatView::PlayHandCompletedAnimation()
{
    return Tween::PunchScale(this, playerSeatHudRect, PulseAmount, PulseTime, PulseVibrato, PulseElasticity);
}

void TKO_PlayerSeatView::ShowWinAnimaton()
{
    hudTween = Tween::Scale(this, playerSeatHudRect, WinScale, WinScaleTime);
    winAnimationView->PlayAnimation();
}

void TKO_PlayerSeatView::StartTurn(const QString& timeout, bool isMyTurn)
{
    if (isMyTurn)
        audioService->Vibrate();
    seatGlowImage->setVisible(true);
    // GetTimeSpan turns the deadline into seconds left. If 15 are left, the own turn runs for 14
    // and another player's for 15. A deadline already past is raised to 0: the ring stays hidden,
    // updating stays off and TimerRanOut is not sent.
    double seconds = appModel->ServerTime.GetTimeSpan(timeout);
    if (isMyTurn)
        seconds -= OwnTurnCut;
    turnTimeFillerImage->setVisible(seconds > 0);
    timerStartValue = turnTimeout = std::max(seconds, 0.0);
    // Also serves as the flag that a cue is still owed: 0 for other players, and 0 again once the
    // cue has gone out.
    playQuickThreshold = isMyTurn ? CountdownClip : 0;
    turnTimeFillerImage->SetFillAmount(turnTimeout > 0 ? 1 : 0);
    // Full and in its first colour at once, not in the last turn's until the grid's next step.
    turnTimeFillerImage->SetTint(gameplayAssets->ColorAt(0));
    // Takes the current step as shown, so AdvanceTimer leaves the ring alone until the grid moves
    // on.
    shownStep = games::SlowChangeStep();
    // The ring runs by the frames, and only while there is a turn.
    SetUpdating(turnTimeout > 0);
}

void TKO_PlayerSeatView::StopTurn()
{
    seatGlowImage->setVisible(false);
    turnTimeFillerImage->setVisible(false);
    turnTimeFillerImage->SetFillAmount(0);
    // With the time at 0, AdvanceTimer returns at once, also when the mediator calls it with time
    // spent away.
    turnTimeout = playQuickThreshold = 0;
    SetUpdating(false);
    // No slot has index -1, so every held card loses its plain highlight.
    DeactiveCards(-1);
}

void TKO_PlayerSeatView::AdvanceTimer(double deltaTime)
{
    if (turnTimeout <= 0)
        return;
    turnTimeout -= deltaTime;
    // The threshold is cleared only when the cue is sent. While MayCountDown refuses, each later
    // call tries again with the smaller second it finds, and below one whole second no cue is sent
    // at all.
    if (playQuickThreshold > 0 && turnTimeout < playQuickThreshold) {
        const int second = CountdownSecond(turnTimeout);
        if (second >= 1 && (!MayCountDown || MayCountDown())) {
            playQuickThreshold = 0;
            CountdownCue.Dispatch(second);
        }
    }
    // Redrawn on the shared grid of slow changes: each change of the ring redraws the whole window.
    if (const qint64 step = games::SlowChangeStep(); std::exchange(shownStep, step) != step) {
        // With 5 of 20 seconds left the fill is 0.25 and the colour is taken at 0.75. The time can
        // drop below 0 within a single call, hence the max.
        const double fill = timerStartValue > 0 ? std::max(turnTimeout, 0.0) / timerStartValue : 0;
        turnTimeFillerImage->SetFillAmount(fill);
        turnTimeFillerImage->SetTint(gameplayAssets->ColorAt(1 - fill));
    }
    if (turnTimeout <= 0) {
        // The signal goes out before the seat is cleared, so a turn started on this seat by a
        // handler inside this dispatch would be stopped again by the next line.
        TimerRanOut.Dispatch();
        StopTurn();
    }
}

void TKO_PlayerSeatView::ActiveCards(const QStringList& cards)
{
    // Cards are matched by their text, and a text not in this hand is skipped. Highlights from an
    // earlier call stay; DeactiveCards takes them off.
    for (const QString& text : cards) {
        const auto slot = std::ranges::find_if(CardCells, [&](const Ref<TKO_PlayerCardCell>& cell) {
            return cell->CardView() && cell->CardView()->CardText() == text;
        });
        if (slot != CardCells.end())
            (*slot)->EnableHighlight();
    }
}

void TKO_PlayerSeatView::DeactiveCards(int index)
{
    for (int i = 0; i < CardCells.size(); ++i) {
        const Ref<TKO_PlayerCardCell>& cell = CardCells[i];
        if (!cell->CardView())
            continue;
        if (i == index)
            cell->DisableSelectedHighlight();
        else
            cell->DisableHighlight();
    }
}

int TKO_PlayerSeatView::GetCardCellIndex(const QString& card) const
{
    // The index holds only until the next own throw: after the card at 1 leaves, the card that was
    // at 3 is found at 2.
    for (int i = 0; i < CardCells.size(); ++i)
        if (CardCells[i]->CardView() && CardCells[i]->CardView()->CardText() == card)
            return i;
    return -1;
}

TKO_CardView* TKO_PlayerSeatView::GetCard(const QString& card) const
{
    const int index = GetCardCellIndex(card);
    return index >= 0 ? CardCells[index]->CardView() : nullptr;
}

void TKO_PlayerSeatView::SetCells(int totalCards, bool myPlayer)
{
    CardCells.clear();
    // Empties the scene's whole set of slots, including those that throws took out of CardCells,
    // before a new run of neighbours is chosen from it.
    ResetCardCell();
    const auto [first, count] = SlotsInUse(int(cardCells.size()), totalCards);
    CardCells = cardCells.mid(first, count);
    for (const Ref<TKO_PlayerCardCell>& cell : cardCells)
        cell->setVisible(CardCells.contains(cell));
    // The slots are still empty here, so they are placed without moving, and cards set later find
    // them laid out. Other players' slots keep their places.
    if (myPlayer)
        Spread(int(CardCells.size()), false, 0);
}

void TKO_PlayerSeatView::Spread(int count, bool move, double time)
{
    const QList<CardPlace> places = IsLandscapeOn
        ? RowPlaces(count, 0, HandCard_EachCardSpreadDistance, 0)
        : FanPlaces(count, HandCard_CardSpreadRange, HandCard_EachCardSpreadDistance,
                    HandCard_EachCardSpreadLimitCount);
    // Counts places given out, not slots. When moving, empty slots are passed over: with slots 0,
    // 2 and 3 filled, these take places 0, 1 and 2 and leave no gap.
    int held = 0;
    for (const Ref<TKO_PlayerCardCell>& cell : CardCells) {
        if (move && !cell->CardView())
            continue;
        const CardPlace& place = places.value(held++);
        if (move && time > 0) {
            Tween::MoveLocal(this, cell, place.position, time);
            Tween::Rotate(this, cell, place.angle, time);
        } else {
            Transform::SetLocalPosition(cell, place.position);
            Transform::SetRotation(cell, place.angle);
        }
    }
}

void TKO_PlayerSeatView::SetCard(int cardindex, TKO_CardView* newCard)
{
    if (cardindex >= 0 && cardindex < CardCells.size())
        CardCells[cardindex]->SetCard(newCard, true);
    else
        MVK_Debug::LogErrorFormat("<TKO_PlayerSeatView/SetCard> No slot {0} for a card of {1}", cardindex, playerId);
}

Tween TKO_PlayerSeatView::DealCard(int cardindex, double dealTimePerCard, bool playSound)
{
    // An empty sequence stands in for a missing slot or card, so the caller gets a tween either
    // way.
    if (cardindex < 0 || cardindex >= CardCells.size() || !CardCells[cardindex]->CardView())
        return Tween::Sequence(this);
    return CardCells[cardindex]->CardView()->DealCard(CardCells[cardindex], {0, 0}, {1, 1}, dealTimePerCard, playSound);
}

Tween TKO_PlayerSeatView::UpdateVisibility(bool isVisiable, double time)
{
    Tween sequence = Tween::Sequence(this);
    for (int i = 0; i < CardCells.size(); ++i)
        if (TKO_CardView* card = CardCells[i]->CardView())
            sequence.Insert(i * time * TurnOverStagger, card->SetVisibility(isVisiable, time));
    return sequence;
}

Tween TKO_PlayerSeatView::ThrowCard(TKO_CardView* cardView, bool myPlayer, double time, bool autoThrow)
{
    // Looked up before the card changes cells, since the start place and the closing of the hand
    // both depend on it. The card must not be null; OnThrowCard checks that.
    const int index = GetCardCellIndex(cardView->CardText());
    Tween sequence = Tween::Sequence(this);
    // A card the player let go of by hand flies from where it is, so none of the branches below
    // moves it. An automatic throw, or one that takes no time, does not count as such.
    const bool fromFinger = myPlayer && !autoThrow && time != 0;
    trickCardCell->SetCard(cardView, !fromFinger);
    sequence.Append(fromFinger ? cardView->ThrowWithPosition(trickCardCell, time, false)
                               : cardView->Throw(trickCardCell, {0, 0}, {1, 1}, time, false));
    // The start place is set after the trick slot has received the card, so it has the last word
    // over SetCard.
    if (index < 0) {
        // Every other player's card leaves from the seat.
        Transform::SetWorldPosition(cardView, Transform::WorldPosition(throwCardContainer));
        Transform::SetWorldRotation(cardView, Transform::WorldRotation(throwCardContainer));
    } else if (myPlayer) {
        QQuickItem* slot = CardCells[index];
        if (autoThrow && time != 0) {
            // A card that the server played for the player leaves from its place in the hand.
            Transform::SetWorldPosition(cardView, Transform::WorldPosition(slot));
            Transform::SetWorldRotation(cardView, Transform::WorldRotation(slot));
        }
        // The slot's place has been read by now, so it can be emptied and taken out. Throwing one
        // of five cards leaves four slots, which Spread closes up over the time of the throw. The
        // slot itself stays in cardCells for the next SetCells.
        CardCells[index]->Reset(false);
        CardCells.removeAt(index);
        Spread(int(CardCells.size()), true, time);
    } else {
        Transform::SetWorldPosition(cardView, Transform::WorldPosition(CardCells[index]));
        Transform::SetWorldRotation(cardView, Transform::WorldRotation(CardCells[index]));
    }
    return sequence;
}

void TKO_PlayerSeatView::ResetCardCell()
{
    // The hand's slots only: a hand laid out again mid-trick keeps the card this seat has played.
    for (const Ref<TKO_PlayerCardCell>& cell : cardCells)
        cell->Reset(false);
}

void TKO_PlayerSeatView::GiveCardsBackTo(const std::function<void(games::CardView*)>& giveBack)
{
    // Goes through cardCells rather than CardCells, so slots not in use this round, or taken out
    // later, are covered too.
    for (const Ref<TKO_PlayerCardCell>& cell : cardCells)
        cell->GiveCardsBackTo(giveBack);
    trickCardCell->GiveCardsBackTo(giveBack);
    throwCardContainer->GiveCardsBackTo(giveBack);
}

void TKO_PlayerSeatView::SetActiveLoader(bool active)
{
    for (const Ref<TKO_PlayerCardCell>& cell : CardCells)
        if (TKO_CardView* card = cell->CardView())
            card->SetActiveLoader(active);
}

void TKO_PlayerSeatMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    view->IsLandscapeOn = gameModel->IsLandscapeOn();
    Listen(gameSignals->OnRoundStarted, [this] {
        handBidClosed = false;
        view->DeactiveCards(-1);
        // SetHand shows the text holder, so hiding it has to come after.
        view->SetHand(0, 0);
        view->SetActiveHands(false);
        view->StopTurn();
        view->ResetCardCell();
        view->trickCardCell->Reset(false);
    });
    Listen(gameSignals->OnRoundEnded, [this] {
        view->StopTurn();
        view->SetDealer(false);
    });
    Listen(gameSignals->OnThrowCard, &TKO_PlayerSeatMediator::OnThrowCard);
    // Each seat hears this signal, so highlights go out everywhere, not just at the seat whose
    // time ran out.
    Listen(gameSignals->OnTurnInputTimeEnd, [this] { view->DeactiveCards(-1); });
    Listen(gameSignals->OnHandCompleted, &TKO_PlayerSeatMediator::CompleteThrow);
    Listen(gameSignals->OnDealCards, &TKO_PlayerSeatMediator::CompleteThrow);
    Listen(gameSignals->OnHidbidClosed, [this] { handBidClosed = true; });
    Listen(appSignals->UpdateInternal, [this](double seconds) { view->AdvanceTimer(seconds); });
    Listen(view->TimerRanOut, [this] { gameSignals->OnTurnInputTimeEnd.Dispatch(); });
    Listen(view->CountdownCue, &TKO_PlayerSeatMediator::OnCountdownCue);
    // The model outlives the seat, and this mediator may not.
    view->MayCountDown = [model = gameModel.Get()] { return !model->GameStatus().isEmpty(); };
    Listen(view->OnHudButtonClicked, [this] {
        MVK_PlayeInfoPopupVo request(TKO_PanelConstants::TKO_PopupNames::PLAYER_INFO_POPUP);
        request.playerInfoVo = view->PlayerInfoVo;
        OpenPanel(std::move(request));
    });
}

void TKO_PlayerSeatMediator::OnThrowCard(const QString& playerId, TKO_CardView* card, double time, bool autoThrow)
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    // Tells whether this seat is the own one, not whether the own player threw. An empty seat is
    // ruled out first, or its empty id could match an empty myPlayerId.
    const bool mine = table && !view->PlayerId().isEmpty() && table->myPlayerId == view->PlayerId();
    // Stands before the check of who threw, so the own seat does this for every throw at the
    // table.
    if (mine) {
        // The countdown of the own turn stops with the throw.
        audioService->StopSFX();
        view->SetActiveLoader(false);
    }
    if (playerId != view->PlayerId() || !card)
        return;
    // Kept on the view so that CompleteThrow can finish the flight if the trick ends or a deal
    // starts first.
    view->throwCardSequence = view->ThrowCard(card, mine, time, autoThrow);
}

void TKO_PlayerSeatMediator::OnCountdownCue(int second)
{
    const QString status = gameModel->GameStatus();
    MVK_Debug::LogFormat("TKO_AudioConstants.TURN_TIMER_COUNTDOWN{0}", second);
    // Once the own bid is in, its turn runs on in silence.
    if (status == TKO_GameplayConstants::TKO_GameStatus::HAND_BID && handBidClosed)
        return;
    // The last argument grows as the cue comes later: for a CountdownClip of 10, a cue at second 9
    // passes 1 and a cue at second 7 passes 3.
    audioService->PlaySFX(TKO_AudioConstants::TURN_TIMER_COUNTDOWN, CountdownClip - second);
}

void TKO_PlayerSeatMediator::CompleteThrow()
{
    // Passing true completes the flight instead of leaving the card halfway to the trick slot.
    view->throwCardSequence.Kill(true);
}

} // namespace ostrel::callbreak
