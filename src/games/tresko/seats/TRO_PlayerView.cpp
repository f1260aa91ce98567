/*
 * Draws one seat of the table and plays its animations, from the turn ring and the cards to bets,
 * side pot and winner marks. The seat keeps a table and a player id, looks the player up whenever
 * it needs him, and writes stacks, stakes and flags back into that shared record. SetPlayer comes
 * first: it stops what is running and resets the seat, and later events change parts of it. The
 * cards are laid out under the control of revealCards, positionCards and weakCard, which carry
 * over from the deal to the round's end.
 */
#include "games/tresko/seats/TRO_PlayerView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/profile/Avatars.h"
#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/chat/QuickMessages.h"
#include "games/common/effects/SlowChange.h"
#include "games/tresko/bets/TRO_CountUp.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "games/tresko/match/rules/TRO_TableUpdates.h"
#include "games/tresko/seats/TRO_SeatTexts.h"
#include "games/tresko/winner/TRO_WinnerView.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"
#include "platform/tween/Ease.h"
#include "ui/text/Texts.h"

#include <QQmlEngine>

namespace ostrel::tresko {

namespace {

// Serves both as the time left at which the sound starts and as the clip length given to
// CountdownClipOffset, so the two stay equal.
constexpr double CountdownSoundSeconds = 5;

QString Colored(const QString& color, const QString& text)
{
    return Format("<color={0}>{1}</color>", color, text);
}

} // namespace

void TRO_PlayerView::OnCreate()
{
    ListenToClick(hudButton->Clicked, OnHudButtonClicked);
    // The seconds that come with this signal take the same path as a frame's, so the ring and the
    // countdown jump ahead by them.
    Listen(appSignals->UpdateInternal, [this](double away) {
        if (IsActive())
            UpdateInternal(away);
    });
    SetUpdating(true);
    BuildBet();
    // Brings the new seat into its empty state before any player is known.
    SetPlayer(nullptr, {}, true);
}

// Null for an empty seat and for an id that the table does not know, so callers check the result.
// The table must outlive its use here or be replaced through SetPlayer.
TRO_PlayerVo* TRO_PlayerView::PlayerVo() const
{
    return table && !playerId.isEmpty() ? table->GetPlayer(playerId) : nullptr;
}

QString TRO_PlayerView::GetPlayerUserId() const
{
    const TRO_PlayerVo* player = PlayerVo();
    return player ? player->userId : QString();
}

void TRO_PlayerView::SetFrame(TRO_SeatFrame newFrame)
{
    frame = newFrame;
    Q_EMIT frameChanged();
}

void TRO_PlayerView::ShowPlayerInfo(const QString& formattedAmount)
{
    const TRO_PlayerVo* player = PlayerVo();
    playerInfoText->SetText(player ? PlayerInfoText(player->playerInfo, formattedAmount) : QString());
}

void TRO_PlayerView::SetPlayer(TRO_JoinTableResponseVo* newTable, const QString& id, bool hidden)
{
    // Running counts write through PlayerVo, so they are stopped while the seat still names the
    // old player and cannot draw into the new one's plate.
    StopAnimations();
    table = newTable;
    playerId = id;
    playerCardsInfo.reset();
    weakCard = nullptr;
    positionCards = false;
    revealCards = !hidden;
    TRO_PlayerVo* player = PlayerVo();
    // Must precede the reads of the flags below: a player both packed and all in would otherwise
    // show as packed.
    if (player)
        NormalizePlayer(*player);
    layout->setVisible(player != nullptr);
    // The cards show from the deal's end on.
    cardArea->setVisible(false);
    SetFrame(player && player->Active() ? TRO_SeatFrame::Active : TRO_SeatFrame::Inactive);
    const QUrl avatar = player ? player->playerInfo.GetAvatarSprite() : QUrl();
    avatarImage->SetSource(avatar);
    avatarImage->setVisible(!avatar.isEmpty());
    // An empty id matches no player, so this clears the ring and both timers.
    SetTurn({}, 0, false);
    dealerIcon->setVisible(false);
    if (betView)
        betView->Reset();
    if (!player) {
        ShowPlayerInfo({});
        sidePotRect->setVisible(false);
        state.clear();
        SetStateInfo({});
        winnerInfoText->SetText({});
        return;
    }
    ShowPlayerInfo(ToCurrency(ToFloat(player->amount)));
    SetSidepotAmount(ToFloat(player->sidepot), 1, 0);
    // Until the deal's end gives each dealt player his state, a card on the record says he is in this round.
    const bool isDealt = !player->firstCard.isEmpty();
    SetState(isDealt ? "Packed" : player->rebuying ? "Rebuying" : QString(), false);
    // SetState has just put the last stake on show; a player without a card gets it cleared again.
    SetStateInfo(isDealt ? ToCurrency(ToFloat(player->lastBetAmount)) : QString());
    // While the cards are to stay hidden, the hand's name is withheld as well.
    SetWinnerInfo(hidden ? std::nullopt : player->playerCardsInfo, false, false);
}

void TRO_PlayerView::LayOutAhead()
{
    // Only an empty seat may do this, since the text is wiped again at the end.
    if (PlayerVo())
        return;
    playerInfoText->SetText(PlayerInfoText({}, ToCurrency(0.f)));
    playerInfoText->SetText({});
}

void TRO_PlayerView::ReadAvatarAhead(int avatar)
{
    if (PlayerVo())
        return;
    // The picture learns the art's size as its source is set: unseen, the size is then known for good.
    avatarImage->SetSource(Avatars::Sprite(avatar));
    avatarImage->SetSource({});
}

void TRO_PlayerView::BuildWinnerAhead(QObject* owner)
{
    // The spare comes from the same template that EndGame instantiates for its banner.
    Stage::Get().BuildSpare(winnerTemplate.Get(), true, owner);
}

QList<QRectF> TRO_PlayerView::FaceBounds() const
{
    const QQuickItem* plate = playerInfoText->parentItem();
    // The plate is the parent of the text; without a parent the text's own bounds stand in.
    QList<QRectF> bounds{Transform::WorldBounds(avatarImage),
                         Transform::WorldBounds(plate ? plate : playerInfoText.Get())};
    if (stateInfoRect->isVisible())
        bounds.append(Transform::WorldBounds(stateInfoRect));
    return bounds;
}

QList<QRectF> TRO_PlayerView::CardBounds() const
{
    QList<QRectF> bounds;
    if (cardArea->isVisible())
        for (TRO_CardView* card : cardViews)
            if (card->isVisible())
                bounds.append(Transform::WorldBounds(card));
    // The hand's text is added even when the card area is hidden, as it has its own visibility.
    return bounds + HandBounds();
}

QList<QRectF> TRO_PlayerView::HandBounds() const
{
    if (!winnerInfoText->isVisible() || winnerInfoText->PlainText().isEmpty())
        return {};
    QRectF bounds = Transform::WorldBounds(winnerInfoText);
    // Converts item units to world units: a label 200 wide that covers 100 in the world has a
    // scale of 0.5, so a preferred width of 80 counts as 40. The lower bound of 1 avoids a
    // division by zero.
    const double scale = bounds.width() / std::max(1.0, winnerInfoText->width());
    const double width = std::min(bounds.width(), winnerInfoText->PreferredWidth() * scale);
    const Qt::Alignment align = winnerInfoText->Align();
    // The bounds shrink toward the side where the text stands: 40 out of 0 to 100 becomes 60 to
    // 100 when right-aligned, 30 to 70 when centred and 0 to 40 otherwise.
    if (align & Qt::AlignRight)
        bounds.setLeft(bounds.right() - width);
    else if (align & Qt::AlignHCenter)
        bounds = QRectF(bounds.center().x() - width / 2, bounds.top(), width, bounds.height());
    else
        bounds.setWidth(width);
    return {bounds};
}

void TRO_PlayerView::SetDealer(const QString& dealerId)
{
    // Without the first check an empty seat would match an empty dealer id.
    dealerIcon->setVisible(!playerId.isEmpty() && playerId == dealerId);
}

void TRO_PlayerView::SetTurn(const QString& currentTurn, double timeout, bool isMyTurn)
{
    const TRO_PlayerVo* player = PlayerVo();
    const bool holdsTurn = player && player->playerId == currentTurn;
    SetFrame(holdsTurn                        ? TRO_SeatFrame::CurrentTurn
                 : player && player->Active() ? TRO_SeatFrame::Active
                                              : TRO_SeatFrame::Inactive);
    // A share of the turn that falls from 1 to 0, not a number of seconds.
    turnLeft = holdsTurn ? 1 : 0;
    turnTimerFillerImage->setVisible(holdsTurn);
    turnTimerFillerImage->SetFillAmount(turnLeft);
    turnTimerFillerImage->SetTint(TurnRingColor(0));
    turnTimeout = holdsTurn ? timeout : 0;
    // Stays 0 for opponents, so that the countdown sounds on the own turn alone.
    turnTimeoutCountdown = holdsTurn && isMyTurn ? timeout : 0;
}

void TRO_PlayerView::UpdateInternal(double deltaTime)
{
    if (!PlayerVo())
        return;
    // The timeout is a divisor and must be above 0. With a timeout of 20, a frame of 0.5 seconds
    // takes 0.025 off the share.
    if (turnLeft > 0 && turnTimeout > 0) {
        turnLeft = std::max(0.0, turnLeft - deltaTime / turnTimeout);
        if (turnLeft <= 0) {
            // The turn has run out on the screen: the ring goes, and the frame falls back to
            // active or inactive.
            SetTurn({}, 0, false);
        } else if (const qint64 step = games::SlowChangeStep(); std::exchange(shownStep, step) != step) {
            // Reached only when SlowChangeStep differs from the value stored last time. The share
            // runs down with each update, but the ring is redrawn less often.
            turnTimerFillerImage->SetFillAmount(turnLeft);
            turnTimerFillerImage->SetTint(TurnRingColor(1 - turnLeft));
        }
    }
    // A turn that starts with 5 seconds or less does not enter here and plays no sound.
    if (turnTimeoutCountdown > CountdownSoundSeconds) {
        turnTimeoutCountdown -= deltaTime;
        if (turnTimeoutCountdown <= CountdownSoundSeconds) {
            // If a frame takes the countdown from 5.2 to 4.7, the clip starts 0.3 seconds in and
            // still ends with the turn.
            audioService->PlaySFX(TRO_AudioConstants::TurnTimerCountdown,
                                  CountdownClipOffset(turnTimeoutCountdown, CountdownSoundSeconds));
            // Zero keeps the following frames from playing the clip again.
            turnTimeoutCountdown = 0;
        }
    }
}

void TRO_PlayerView::SetPack()
{
    TRO_PlayerVo* player = PlayerVo();
    if (!player)
        return;
    // The flags are set before the calls below, which read them: the card area stays visible for a
    // packed player, and his cards turn grey.
    player->active = false;
    player->packed = true;
    SetFrame(TRO_SeatFrame::Inactive);
    SetState("Packed", false);
    // With false, the own first card stays open although the player is out of the hand.
    SetCards(false);
}

void TRO_PlayerView::SetAllIn(const QString& sidepotAmount)
{
    TRO_PlayerVo* player = PlayerVo();
    if (!player)
        return;
    player->active = false;
    // Has to be set before SetSidepotAmount, which hides the side pot of a player who is not all
    // in.
    player->allin = true;
    SetState("All In", false);
    SetSidepotAmount(ToFloat(sidepotAmount), 1, 0);
}

void TRO_PlayerView::SetSeen()
{
    TRO_PlayerVo* player = PlayerVo();
    if (!player)
        return;
    player->seen = true;
    // A packed player whose cards are opened later keeps his packed label.
    if (!player->packed)
        SetState("Seen", false);
}

// Colours all cards alike and so overrides the colours that SetCards gives each slot; SetPack and
// SeeCards therefore call SetCards after it.
void TRO_PlayerView::SetState(const QString& newState, bool enableBlindIcon)
{
    state = newState;
    Q_EMIT frameChanged();
    const TRO_PlayerVo* player = PlayerVo();
    SetStateInfo(player ? ToCurrency(ToFloat(player->lastBetAmount)) : QString());
    blindIcon->setVisible(enableBlindIcon);
    // A blind opponent's cards lie grey, and light up once he has seen them.
    for (TRO_CardView* card : std::as_const(cardViews))
        card->SetColor(!enableBlindIcon);
}

void TRO_PlayerView::SetStateInfo(const QString& formattedBetAmount)
{
    const TRO_PlayerVo* player = PlayerVo();
    const bool isActive = !player || player->Active();
    const QString key = player ? StateKey(state, isActive) : QString();
    // A state with a key is shown translated. Without a key, an inactive player shows the raw
    // state text and an active one nothing, which hides the state plate below.
    const QString label = key.isEmpty() ? (isActive ? QString() : state) : Texts::Of(*qmlEngine(this)).Get(key);
    stateInfoText->SetPlainText(label);
    stateInfoRect->setVisible(player && !label.isEmpty());
    stateBetInfoText->SetText(formattedBetAmount);
}

void TRO_PlayerView::SetAmount(float amount, double time, double delay, std::optional<float> from)
{
    TRO_PlayerVo* player = PlayerVo();
    if (!player)
        return;
    // The record may already hold the new amount when the count starts; `from` then supplies the
    // old one, as equal values end the method.
    const float start = from.value_or(ToFloat(player->amount));
    // An unchanged stack is on show already, or on its way there: a running count is left to finish.
    if (start == amount)
        return;
    // The record takes the final amount at once and only the display counts, so a stopped count
    // leaves the record right.
    player->amount = AmountText(amount);
    amountTween.Kill(true);
    amountTween = CountUp(this, start, amount, CountColor(start, amount), time, delay,
                          [this](const QString& text) { ShowPlayerInfo(text); });
}

void TRO_PlayerView::BetAmount(float betAmount, double time, double delay, std::optional<float> from)
{
    TRO_PlayerVo* player = PlayerVo();
    if (!player)
        return;
    const float start = from.value_or(ToFloat(player->lastBetAmount));
    player->lastBetAmount = AmountText(betAmount);
    stakeTween.Kill(true);
    // The false keeps a stake from taking the falling colour, so a new round's smaller stake still
    // counts as up.
    stakeTween = CountUp(this, start, betAmount, CountColor(start, betAmount, false), time, delay,
                         [this](const QString& text) { SetStateInfo(text); });
    MoveBet(betAmount, Transform::WorldPosition(betAnchor), Transform::WorldPosition(potAnchor), time, delay);
}

void TRO_PlayerView::MoveBet(float betAmount, QPointF start, QPointF end, double time, double delay)
{
    // The chip still flying lands at once, and the same chip is thrown again.
    if (betView)
        betView->Reset();
    else
        BuildBet();
    betView->setVisible(true);
    // The move is delayed by time + delay, so the flight follows the rolling amount: with time 1
    // and delay 0 it runs from second 1 to second 2.
    betView->SetPosition(start)->RollBetAmount(betAmount, time, delay)->Move(end, time, time + delay);
}

void TRO_PlayerView::BuildBet()
{
    // Built with the seat rather than with each bet: making a chip costs more than all else a bet's event does.
    betView = Stage::Get().Instantiate<TRO_BetView>(betTemplate.Get(), betsParent);
    betView->setVisible(false);
}

void TRO_PlayerView::SetSidepotAmount(float amount, double time, double delay)
{
    TRO_PlayerVo* player = PlayerVo();
    sidePotTween.Kill(true);
    if (!player || !player->allin || amount <= 0) {
        sidePotRect->setVisible(false);
        // Back at y 0, the next side pot slides out from the start again.
        Transform::SetAnchoredPosition(sidePotRect, {Transform::AnchoredPosition(sidePotRect).x(), 0});
        return;
    }
    player->sidepot = AmountText(amount);
    sidePotRect->setVisible(true);
    const double y = cardsHangDown ? 55 : -55;
    const QString label = Texts::Of(*qmlEngine(this)).Get("TRO_Gameplay_031");
    // Captures label by value because the tween calls it long after this method has returned.
    const auto show = [this, label](const QString& color, double value) {
        sidePotInfoText->SetText(
            Format("{0} {1}", label, Colored(color, localizationService->LocalizeNumber(ToCurrency(value)))));
    };
    const QString color = CountColor(0, amount);
    // A short count puts the side pot in place at once; otherwise it slides for 0.2 seconds while
    // the amount counts.
    Tween move =
        time < 0.5 ? Tween::MoveAnchoredY(this, sidePotRect, y, 0) : Tween::MoveAnchoredY(this, sidePotRect, y, 0.2);
    sidePotTween =
        Tween::Sequence(this)
            .Join(move)
            .Join(Tween::Number(this, 0, amount, time,
                                [show, color, amount, time](double v) { show(color, CountStep(v, 0, amount, time)); })
                      .SetDelay(delay))
            .OnComplete([show, amount] { show(TRO_CountColors::Still, amount); });
}

void TRO_PlayerView::SetMessageText(const QString& text)
{
    SetLastAction(games::QuickMessageText(*localizationService, text), true);
}

// A message arrives as finished text, while an action arrives as a text key and is looked up here.
// Both share one bubble, so the label not in use is emptied.
void TRO_PlayerView::SetLastAction(const QString& lastAction, bool isMessage)
{
    lastActionSequence.Kill(true);
    if (isMessage) {
        messageText->SetPlainText(lastAction);
        lastActionInfoText->SetPlainText({});
    } else {
        lastActionInfoText->SetPlainText(Texts::Of(*qmlEngine(this)).Get(lastAction));
        messageText->SetPlainText({});
    }
    const Label* shown = isMessage ? messageText.Get() : lastActionInfoText.Get();
    // Measured after the text is set, so that the bubble fits the new text plus 40 of margin.
    lastActionBubble->setHeight(shown->PreferredHeight() + 40);
    Transform::SetScale(lastActionBubble, QPointF(0, 0));
    // The bubble's template is drawn upside down, so that it reads upright at its scale of (1, -1).
    lastActionSequence = Tween::Sequence(this)
                             .Append(Tween::Scale(this, lastActionBubble, QPointF(1, -1), 0.25))
                             .AppendInterval(1.5)
                             .Append(Tween::Scale(this, lastActionBubble, QPointF(0, 0), 0.25));
}

void TRO_PlayerView::SetWinnerInfo(const std::optional<TRO_PlayerCardsInfoVo>& info, bool isWinner, bool isSideshow)
{
    // Stored first because PositionCards reads it.
    playerCardsInfo = info;
    // Once positionCards is set, further calls update the text and the frame but do not lay the
    // cards out again. Outside a side show the layout waits for revealCards.
    if (info && (isSideshow || revealCards) && !positionCards) {
        cardShuffleSequence.Kill(true);
        // The info may be cleared between building and starting the sequence, in which case the
        // start cancels it.
        cardShuffleSequence = PositionCards(1).OnStart([this] {
            if (!playerCardsInfo)
                cardShuffleSequence.Kill();
        });
    }
    winnerInfoText->SetText(PlayerVo() ? WinnerInfoText(info) : QString());
    SetWinnerFrame(isWinner, isSideshow);
    // Follows SetWinnerFrame, which may set the active frame and would undo this one.
    if (isSideshow && !isWinner)
        SetFrame(TRO_SeatFrame::Inactive);
}

void TRO_PlayerView::SetWinnerFrame(bool isWinner, bool isSideshow)
{
    winnerSequence.Kill(true);
    if (!isWinner) {
        winnerFrame->setVisible(false);
        winnerFrame->SetFillAmount(0);
        setScale(1);
        // Only a winner's frame is taken back; a seat that holds the turn keeps its own.
        if (frame == TRO_SeatFrame::Winner)
            SetFrame(TRO_SeatFrame::Active);
        return;
    }
    audioService->PlaySFX(TRO_AudioConstants::SideshowAccepted);
    SetFrame(TRO_SeatFrame::Winner);
    Tween sequence = Tween::Sequence(this).Join(Tween::Scale(this, this, 1.1, 0.5));
    // The winner of a side show grows to 1.1 but gets no filled frame.
    if (!isSideshow) {
        winnerFrame->setVisible(true);
        sequence.Join(Tween::Fill(this, winnerFrame, 1, 1).SetEase(Ease::OutSine));
    }
    winnerSequence = sequence;
}

void TRO_PlayerView::SeeCards(const QStringList& cards)
{
    TRO_PlayerVo* player = PlayerVo();
    if (!player)
        return;
    // The cards must be in the record before SetCards reads them from there.
    ApplySeeCards(*player, cards);
    if (TRO_CardView* common = CommonCardView(); common && !common->Card().isEmpty())
        common->SetVisibility(true);
    SetSeen();
    SetCards(false);
}

// Counts packed players too, unlike the player's own Active().
bool TRO_PlayerView::IsActive() const
{
    const TRO_PlayerVo* player = PlayerVo();
    return player && (player->Active() || player->packed);
}

void TRO_PlayerView::SetCards(bool considerIsActive)
{
    const TRO_PlayerVo* player = PlayerVo();
    const bool active = player && player->Active();
    const bool packed = player && player->packed;
    cardArea->setVisible(active || packed);
    if (!active && !packed)
        return;
    const QList<bool> faceUp =
        SlotsFaceUp(*player, CommonCardView() ? CommonCardView()->Card() : QString(), isMyPlayer, considerIsActive);
    const QStringList entries = player->GetCards().first;
    for (qsizetype slot = 0; slot < cardViews.size() && slot < 4; ++slot) {
        TRO_CardView* card = cardViews[slot];
        card->SetPack(packed);
        // The common card is no part of the player's entries, so slot 3 keeps the card it has.
        if (slot < 3)
            card->SetCard(entries.value(slot));
        card->SetVisibility(faceUp.value(slot));
        // The order sets the priority: packed cards are grey even when one is the weak card, and
        // the weak card keeps its look even when seen.
        if (packed)
            card->SetColor(false);
        else if (card == weakCard)
            card->SetWeakCard();
        else
            card->SetColor(player->seen || (slot == 0 && isMyPlayer) || slot == 3);
    }
}

Tween TRO_PlayerView::DealCard(int cardIndex, double moveTime, bool isDealCommonCard)
{
    TRO_CardView* card = cardViews.value(cardIndex);
    if (!card)
        return {};
    if (!isDealCommonCard) {
        // From the first hand card until the common card is dealt, SetWinnerInfo leaves the cards
        // in place unless it is a side show.
        revealCards = false;
        // Indices 0, 1 and 2 give minus one offset, 0 and plus one offset, which centres the hand.
        return card->DealCard(cardArea, CARD_POSITION_OFFSET * cardIndex - CARD_POSITION_OFFSET, 0, moveTime, 4);
    }
    revealCards = true;
    // Only the own seat with a known best hand goes straight to the sorted layout; the others get
    // a plain row of four.
    const bool holdsHand = isMyPlayer && playerCardsInfo && playerCardsInfo->cards.size() >= 3;
    Tween dealt = holdsHand ? PositionCards(moveTime) : PositionHiddenCards(moveTime);
    return dealt.OnStart([card] { card->setVisible(true); });
}

Tween TRO_PlayerView::PositionHiddenCards(double moveTime)
{
    Tween sequence = Tween::Sequence(this);
    for (int slot = 0; slot < 3 && slot < cardViews.size(); ++slot)
        sequence.Join(
            cardViews[slot]->PositionCard({CARDS_START_POSITION + CARD_POSITION_OFFSET * slot, 0}, moveTime, slot));
    // The common card takes the fourth place and is dealt into the seat, while the hand cards
    // merely move over.
    if (TRO_CardView* common = CommonCardView())
        sequence.Join(common->DealCard(cardArea, CARDS_START_POSITION + CARD_POSITION_OFFSET * 3, 0, moveTime, 3));
    return sequence;
}

Tween TRO_PlayerView::PositionCards(double moveTime)
{
    Tween sequence = Tween::Sequence(this);
    if (!playerCardsInfo)
        return sequence;
    const QStringList best = playerCardsInfo->cards.mid(0, 3);
    // Finds a card view by its card text; cards with no text yet match nothing and stay where they
    // are.
    const auto slotOf = [this](const QString& card) -> TRO_CardView* {
        for (TRO_CardView* view : cardViews)
            if (!card.isEmpty() && view->Card() == card)
                return view;
        return nullptr;
    };
    // Before the reveal the best cards are centred in their order. positionCards stays false here,
    // so the full layout can still follow.
    if (!revealCards) {
        for (int index = 0; index < best.size(); ++index)
            if (TRO_CardView* view = slotOf(best[index]))
                sequence.Join(view->PositionCard({CARD_POSITION_OFFSET * (index - 1), 0}, moveTime, index));
        return sequence;
    }
    positionCards = true;
    // The common card that is not yet in this seat is dealt into it, also when it is the weak card; any other moves.
    const auto place = [&](TRO_CardView* view, QPointF end, int siblingIndex) {
        return view == CommonCardView() && view->parentItem() != cardArea
            ? view->DealCard(cardArea, end.x(), end.y(), moveTime, siblingIndex)
            : view->PositionCard(end, moveTime, siblingIndex);
    };
    for (int index = 0; index < best.size(); ++index) {
        // The strong cards take sibling indices from 1 up, which leaves 0 for the weak card.
        if (TRO_CardView* view = slotOf(best[index]))
            sequence.Join(place(view, {STRONG_CARDS_START_POSITION + CARD_POSITION_OFFSET * index, 0}, index + 1));
    }
    weakCard = nullptr;
    // The card outside the best three is the weak one: with "AS", "KH", "2D" and "QD" and a best
    // hand of "AS", "KH", "QD" it is "2D".
    for (TRO_CardView* view : cardViews)
        if (!view->Card().isEmpty() && !best.contains(view->Card()))
            weakCard = view;
    if (weakCard) {
        sequence.Join(place(weakCard, {CARDS_START_POSITION, weakCard->GetWeakCardYPosition()}, 0));
        sequence.Join(weakCard->WeakCardSequence(moveTime, false));
    }
    return sequence;
}

void TRO_PlayerView::ResetCards(QQuickItem* deckPile)
{
    // Stopped first, so that no running layout moves the cards after they are back on the pile.
    cardShuffleSequence.Kill(true);
    for (TRO_CardView* card : cardViews)
        card->ResetCard(deckPile);
    weakCard = nullptr;
    positionCards = false;
}

void TRO_PlayerView::EndRound(const TRO_PlayerEndInfoVo& info, bool isWinner, bool isUserIdSame)
{
    if (!PlayerVo())
        return;
    // The hand is opened before the marks and the layout below, which match cards by their text.
    if (info.handCards && !info.handCards->isEmpty())
        SeeCards(*info.handCards);
    if (isUserIdSame) {
        const float won = ToFloat(info.amount);
        // The chip takes the way of a bet in reverse, from the pot to the seat.
        if (won > 0)
            MoveBet(won, Transform::WorldPosition(potAnchor), Transform::WorldPosition(betAnchor), 1, 0);
        // The count waits 2 seconds, the time at which the chip above lands.
        SetAmount(ToFloat(info.playerAmount), 1, 2);
        // Each card is compared with each card of the winning hand, the common card included.
        if (isWinner && info.playerCardsInfo)
            for (TRO_CardView* card : cardViews)
                for (const QString& winning : info.playerCardsInfo->cards)
                    card->SetWinner(winning, false);
    }
    // An amount of 0 hides the side pot.
    SetSidepotAmount(0, 0, 0);
    SetWinnerInfo(info.playerCardsInfo, isUserIdSame && isWinner, false);
}

void TRO_PlayerView::EndGame(const QString& amount)
{
    const TRO_PlayerVo* player = PlayerVo();
    if (!player)
        return;
    auto* banner = Stage::Get().Instantiate<TRO_WinnerView>(winnerTemplate.Get(), winnerBannerParent);
    banner->SetData(*player, amount)->Show(Transform::WorldPosition(winnerBannerParent))->SetGameOver(amount);
}

// Each sequence is tied to this seat's items, so all are stopped before another player takes them
// over.
void TRO_PlayerView::StopAnimations()
{
    emoticonsView->Emoji()->Reset();
    cardShuffleSequence.Kill(true);
    amountTween.Kill(true);
    stakeTween.Kill(true);
    sidePotTween.Kill(true);
    lastActionSequence.Kill(true);
    winnerSequence.Kill(true);
}

} // namespace ostrel::tresko
