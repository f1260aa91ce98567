#pragma once

#include "core/services/MVK_ILocalizationService.h"
#include "core/views/MVK_EventView.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/Emoticons.h"
#include "games/tresko/bets/TRO_BetView.h"
#include "games/tresko/cards/TRO_CardView.h"
#include "games/tresko/match/protocol/TRO_RoundRecords.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

#include <optional>

#include <QPointer>
#include <QQmlComponent>

namespace ostrel::tresko {

/// How a seat's frame shows its player.
enum class TRO_SeatFrame { Inactive = 0, Active = 1, CurrentTurn = 2, Winner = 3 };

/// One seat of the table. It only shows what it is told, and writes what it shows into its player's record, which
/// it finds in the table's by his id, so that a list that grows never leaves it pointing at a stale record.
class TRO_PlayerView : public MVK_EventView, public games::ChatSeat {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, avatarImage)
    SCENE_REF(ostrel::Label, playerInfoText)
    SCENE_REF(ostrel::Label, stateInfoText)
    SCENE_REF(ostrel::Label, stateBetInfoText)
    SCENE_REF(QQuickItem, stateInfoRect)
    SCENE_REF(ostrel::Label, winnerInfoText)
    SCENE_REF(ostrel::Label, lastActionInfoText)
    SCENE_REF(ostrel::Label, messageText)
    SCENE_REF(QQuickItem, lastActionBubble)
    SCENE_REF(ostrel::Label, sidePotInfoText)
    SCENE_REF(QQuickItem, sidePotRect)
    SCENE_REF(ostrel::Button, hudButton)
    SCENE_REF(QQuickItem, layout)
    SCENE_REF(QQuickItem, dealerIcon)
    SCENE_REF(QQuickItem, blindIcon)
    SCENE_REF(ostrel::Picture, turnTimerFillerImage)
    SCENE_REF(ostrel::Picture, winnerFrame)
    SCENE_REF(QQuickItem, betsParent)
    SCENE_REF(QQuickItem, betAnchor)
    SCENE_REF(QQuickItem, potAnchor)
    SCENE_REF(QQmlComponent, betTemplate)
    SCENE_REF(QQuickItem, winnerBannerParent)
    SCENE_REF(QQuickItem, cardArea)
    SCENE_REF(ostrel::games::EmoticonsView, emoticonsView)
    /// Three for the player's cards, and the seat's copy of the common card.
    SCENE_LIST(ostrel::tresko::TRO_CardView, cardViews)
    SCENE_REF(QQmlComponent, winnerTemplate)
    /// True on the seat that shows the own player.
    SCENE_VALUE(bool, isMyPlayer, false)
    /// The cards hang below the seat, so its side pot and weak card sit lower.
    Q_PROPERTY(bool cardsHangDown MEMBER cardsHangDown NOTIFY cardsHangDownChanged)
    Q_PROPERTY(int frame READ Frame NOTIFY frameChanged)
    Q_PROPERTY(QString state READ State NOTIFY frameChanged)

public:
    Signal<> OnHudButtonClicked;

    using MVK_EventView::MVK_EventView;

    int Frame() const { return static_cast<int>(frame); }
    const QString& State() const { return state; }
    /// The seat's player in the table's record; none for an empty seat.
    TRO_PlayerVo* PlayerVo() const;
    QString GetPlayerId() const { return playerId; }
    QString GetPlayerUserId() const;

    /// Seats a player of `table`, or empties the seat with none.
    void SetPlayer(TRO_JoinTableResponseVo* table, const QString& id, bool hidden);
    /// An empty seat lays its name and stack out once, unseen, so that the first player seated does not pay for the
    /// first use of that text's fonts.
    void LayOutAhead();
    /// An empty seat reads the size of that avatar's art once, unseen, so that the player seated with it later does
    /// not read it in the frame of the table.
    void ReadAvatarAhead(int avatar);
    /// Builds the winner's banner while the game plays, for the end to show it in the frame of its event.
    void BuildWinnerAhead(QObject* owner);
    /// The picture, the name plate and the state pill, which what is drawn over the table should leave in sight.
    QList<QRectF> FaceBounds() const;
    /// Where the cards on show lie, with the name of their hand once it shows.
    QList<QRectF> CardBounds() const;
    /// Where the name of the hand on show stands, if it shows: its text, not the whole label, which spans the seat.
    QList<QRectF> HandBounds() const;
    void SetDealer(const QString& dealerId);
    void SetTurn(const QString& currentTurn, double turnTimeout, bool isMyTurn);
    void SetPack();
    void SetAllIn(const QString& sidepotAmount);
    void SetSeen();
    void SetState(const QString& newState, bool enableBlindIcon);
    void SetStateInfo(const QString& formattedBetAmount);
    /// The stack counts to its new value, from `from` where the table already holds the new one.
    void SetAmount(float amount, double time, double delay, std::optional<float> from = {});
    /// The stake counts to its new value, and a chip of it flies to the pot.
    void BetAmount(float betAmount, double time, double delay, std::optional<float> from = {});
    void SetSidepotAmount(float amount, double time, double delay);
    /// An action's key, or a chat message as it was written.
    void SetLastAction(const QString& lastAction, bool isMessage);
    void SetWinnerInfo(const std::optional<TRO_PlayerCardsInfoVo>& playerCardsInfo, bool isWinner, bool isSideshow);
    void SetWinnerFrame(bool isWinner, bool isSideshow);
    static constexpr double CARD_POSITION_OFFSET = 70;
    static constexpr double CARDS_START_POSITION = -100;
    static constexpr double STRONG_CARDS_START_POSITION = -30;

    bool IsActive() const;
    /// Lays the cards out for the player's state, face up where he may know them.
    void SetCards(bool considerIsActive);
    /// A card of the deal into this seat: 0 to 2 of the hand, 3 the common card. The caller plays it.
    Tween DealCard(int cardIndex, double moveTime, bool isDealCommonCard);
    TRO_CardView* CommonCardView() const { return cardViews.value(3); }
    /// Every card back to the deck pile.
    void ResetCards(QQuickItem* deckPile);
    void PlayEmoticonAnimation(int spriteIndex) { emoticonsView->PlayAnimation(spriteIndex); }
    /// A chat message shows in the last action's bubble.
    void SetMessageText(const QString& text) override;
    void PlayEmoticon(int emojiIndex) override { PlayEmoticonAnimation(emojiIndex); }
    /// The own cards, or all of them when a round ends.
    void SeeCards(const QStringList& cards);
    /// `isUserIdSame`: the seat's player is among those paid from the pot.
    void EndRound(const TRO_PlayerEndInfoVo& playerEndInfoVo, bool isWinner, bool isUserIdSame);
    /// The winner's banner, on the winner's seat.
    void EndGame(const QString& amount);
    void UpdateInternal(double deltaTime);

Q_SIGNALS:
    void frameChanged();
    void cardsHangDownChanged();

protected:
    void OnCreate() override;
    void OnEnable() override { StopAnimations(); }
    void OnDisable() override { StopAnimations(); }
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    void SetFrame(TRO_SeatFrame newFrame);
    Tween PositionCards(double moveTime);
    Tween PositionHiddenCards(double moveTime);
    void ShowPlayerInfo(const QString& formattedAmount);
    void MoveBet(float betAmount, QPointF start, QPointF end, double time, double delay);
    void BuildBet();
    void StopAnimations();

    TRO_JoinTableResponseVo* table = nullptr;
    bool cardsHangDown = false;
    QString playerId;
    TRO_SeatFrame frame = TRO_SeatFrame::Inactive;
    QString state;
    double turnTimeout = 0;
    double turnTimeoutCountdown = 0;
    /// The ring's share of the turn left, kept every frame and drawn on the slow changes' grid.
    double turnLeft = 0;
    qint64 shownStep = 0;
    std::optional<TRO_PlayerCardsInfoVo> playerCardsInfo;
    QPointer<TRO_CardView> weakCard;
    /// The common card is open, so the cards lie as the best three and the weak one.
    bool revealCards = false;
    bool positionCards = false;
    Tween cardShuffleSequence;
    QPointer<TRO_BetView> betView;
    Tween amountTween;
    Tween stakeTween;
    Tween sidePotTween;
    Tween lastActionSequence;
    Tween winnerSequence;
    Inject<MVK_ILocalizationService> localizationService{this};
};

} // namespace ostrel::tresko
