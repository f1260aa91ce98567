#pragma once

#include "core/session/MVK_PlayerInfoVo.h"
#include "core/views/MVK_EventMediator.h"
#include "core/views/MVK_EventView.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/cards/TKO_CardCells.h"
#include "games/callbreak/look/TKO_GameplayAssets.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/callbreak/seats/TKO_WinAnimationView.h"
#include "games/common/chat/ChatBubbleView.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/Emoticons.h"
#include "ui/buttons/Button.h"

#include <functional>

namespace ostrel::callbreak {

/// One player's place at the table: who sits there, the dealer mark, tricks against the bid, points, the bid's bubble,
/// the turn's ring, and the hand, which the own seat fans out in portrait and lays in a row in landscape.
class TKO_PlayerSeatView : public MVK_EventView, public games::ChatSeat {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, seatGlowImage)
    SCENE_REF(ostrel::Picture, avatar)
    SCENE_REF(ostrel::Label, nameText)
    SCENE_REF(QQuickItem, seatReservedPanel)
    SCENE_REF(QQuickItem, pointTextHolder)
    SCENE_REF(ostrel::Label, pointText)
    SCENE_REF(QQuickItem, dealerObject)
    SCENE_REF(QQuickItem, handTextHolder)
    SCENE_REF(ostrel::Label, handText)
    SCENE_REF(QQuickItem, handCallAnimationPanel)
    SCENE_REF(ostrel::Label, handCallAnimationText)
    SCENE_REF(ostrel::Picture, turnTimeFillerImage)
    /// Its colours colour the ring.
    SCENE_REF(ostrel::callbreak::TKO_GameplayAssets, gameplayAssets)
    SCENE_REF(QQuickItem, playerSeatHudRect)
    SCENE_REF(ostrel::Button, hudButton)
    SCENE_REF(ostrel::games::ChatBubbleView, messageBubble)
    /// The emoji that pops over the badge.
    SCENE_REF(ostrel::games::EmoticonsView, emoticonsView)
    SCENE_REF(ostrel::callbreak::TKO_WinAnimationView, winAnimationView)
    /// From the left end of the hand.
    SCENE_LIST(ostrel::callbreak::TKO_PlayerCardCell, cardCells)
    SCENE_REF(ostrel::callbreak::TKO_TrickCardCell, trickCardCell)
    SCENE_REF(ostrel::callbreak::TKO_CardCell, throwCardContainer)
    /// The item that the hand is laid out in: the fan's pivot, or the row's line.
    SCENE_REF_AS(QQuickItem, HandCard_CardSpreadOb, handCardSpreadOb)
    /// The fan's radius.
    Q_PROPERTY(double handCardSpreadRange MEMBER HandCard_CardSpreadRange)
    /// Degrees between neighbours in the fan, or units in the row.
    Q_PROPERTY(double handCardEachCardSpreadDistance MEMBER HandCard_EachCardSpreadDistance)
    Q_PROPERTY(double handCardEachCardSpreadLimitCount MEMBER HandCard_EachCardSpreadLimitCount)

public:
    using MVK_EventView::MVK_EventView;

    Signal<> OnHudButtonClicked;
    /// The turn's time ran out.
    Signal<> TimerRanOut;
    /// The own turn's countdown sound may start now, this many whole seconds before its end.
    Signal<int> CountdownCue;
    /// Whether the game has a status; until it has, the cue waits for a later frame.
    std::function<bool()> MayCountDown;

    double HandCard_CardSpreadRange = 480;
    double HandCard_EachCardSpreadDistance = 8;
    double HandCard_EachCardSpreadLimitCount = 10;
    MVK_PlayerInfoVo PlayerInfoVo;
    bool SeatReserved = false;
    bool IsLandscapeOn = false;
    /// The slots in use this round.
    QList<Ref<TKO_PlayerCardCell>> CardCells;
    /// Running on this seat, and completed at the end of a trick or a new deal.
    Tween throwCardSequence;

    const QString& PlayerId() const { return playerId; }
    TKO_TrickCardCell* TrickCardCell() const { return trickCardCell; }
    TKO_CardCell* ThrowCardContainer() const { return throwCardContainer; }

    void ReserveSeat(const QString& id, const MVK_PlayerInfoVo& playerInfoVo);
    void ResetSeat();
    void SetDealer(bool active) { dealerObject->setVisible(active); }
    void SetHand(int hand, int totalHand);
    void SetActiveHands(bool active) { handTextHolder->setVisible(active); }
    void SetPoints(const QString& point);
    void SetActivePoints(bool active) { pointTextHolder->setVisible(active); }
    /// Shows the bid in the bubble, or takes the bubble away.
    void EnableHandCall(bool active, int totalhand);
    void PlayMessageAnimation(const QString& message) { messageBubble->PlayMessageAnimation(message); }
    void SetMessageText(const QString& text) override { PlayMessageAnimation(text); }
    /// Pops up, stays and shrinks away; a new one ends the last at once.
    void PlayEmoticon(int emojiIndex) override { emoticonsView->PlayAnimation(emojiIndex); }
    Tween PlayHandCompletedAnimation();
    void ShowWinAnimaton();

    /// `timeout` is the server's deadline; the own turn ends a second early.
    void StartTurn(const QString& timeout, bool isMyTurn);
    void StopTurn();
    /// By frame time, and by the time the application spent away.
    void AdvanceTimer(double deltaTime);
    double TurnTimeLeft() const { return turnTimeout; }

    void ActiveCards(const QStringList& cards);
    void DeactiveCards(int index);
    int GetCardCellIndex(const QString& card) const;
    TKO_CardView* GetCard(const QString& card) const;

    /// The most cards that the hand can hold.
    int SlotCount() const { return int(cardCells.size()); }
    void SetCells(int totalCards, bool myPlayer);
    void SetCard(int cardindex, TKO_CardView* newCard);
    Tween DealCard(int cardindex, double dealTimePerCard, bool playSound);
    Tween UpdateVisibility(bool isVisiable, double time);
    /// Flies a card to this seat's trick slot: from where it was let go, from its place in the hand, or from the seat.
    Tween ThrowCard(TKO_CardView* cardView, bool myPlayer, double time, bool autoThrow);
    void ResetCardCell();
    void SetActiveLoader(bool active);
    /// Where each of its cells gives the cards it lets go of.
    void GiveCardsBackTo(const std::function<void(games::CardView*)>& giveBack);

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override { AdvanceTimer(deltaTime); }

private:
    /// Lays the slots in use out for `count` cards, and gives each held card its place.
    void Spread(int count, bool move, double time);
    void ResetMessageSequence();

    QString playerId;
    RoutineHandle avatarShowing;
    double turnTimeout = 0;
    double timerStartValue = 0;
    /// The step of the slow-change grid that the ring last showed.
    qint64 shownStep = -1;
    double playQuickThreshold = 0;
    Tween handCallTween;
    Tween hudTween;
};

class TKO_PlayerSeatMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_PlayerSeatView> view{this};

protected:
    void OnRegister() override;

private:
    void OnThrowCard(const QString& playerId, TKO_CardView* card, double time, bool autoThrow);
    void OnCountdownCue(int second);
    void CompleteThrow();

    Inject<TKO_GameSignals> gameSignals{this};
    Inject<TKO_IGameModel> gameModel{this};
    bool handBidClosed = false;
};

} // namespace ostrel::callbreak
