#pragma once

#include "core/panels/MVK_PanelView.h"
#include "core/views/MVK_EventMediator.h"
#include "core/views/MVK_EventView.h"
#include "games/common/chat/ChatBubbleView.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/Emoticons.h"
#include "games/common/countdown/Countdown.h"
#include "games/rummy/cards/MYO_GroupCell.h"
#include "games/rummy/look/MYO_GameplayAssets.h"
#include "games/rummy/protocol/MYO_TableRecords.h"
#include "platform/routines/Routine.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/GreyPicture.h"
#include "ui/pictures/Surface.h"

#include <functional>

namespace ostrel::games {
class CardView;
}

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;
class MYO_CardCell;
class MYO_PlayerCardCell;

/// A seat at the Rummy table: who sits there and in what state, and, on the player's own, the hand: the groups side by
/// side, refreshed after every change at the end of the frame, and the hand's score.
class MYO_PlayerSeatView : public MVK_EventView, public games::ChatSeat {
    Q_OBJECT
    QML_ELEMENT
    /// The row of groups.
    SCENE_REF(GlidingRow, cardCellParent)
    SCENE_OPTIONAL(Label, scoreText)
    SCENE_OPTIONAL(QQuickItem, scoreFrame)
    /// Grey while its player waits or has dropped.
    SCENE_OPTIONAL(GreyPicture, avatar)
    SCENE_OPTIONAL(QQuickItem, nameFrame)
    SCENE_OPTIONAL(Label, nameText)
    SCENE_OPTIONAL(QQuickItem, seatReservedPanel)
    SCENE_OPTIONAL(QQuickItem, stateFrame)
    SCENE_OPTIONAL(Label, stateText)
    SCENE_OPTIONAL(QQuickItem, dealerObject)
    // The member keeps its name; a QML property starts in lower case.
    Q_PROPERTY(ostrel::Button* infoButton MEMBER InfoButtton)
    /// The ring that empties as the turn runs.
    SCENE_OPTIONAL(Picture, turnTimeFillerImage)
    SCENE_OPTIONAL(Label, turnReamingTimeText)
    SCENE_OPTIONAL(ostrel::games::ChatBubbleView, messageBubble)
    SCENE_OPTIONAL(ostrel::games::EmoticonsView, emoticonsView)
    /// Where the others' cards fly to and from.
    SCENE_OPTIONAL(QQuickItem, seatAnchor)
    /// The disc behind the picture.
    SCENE_OPTIONAL(Surface, seatProfileBG)
    /// The colours of the name plate, the disc and the state plate in each state.
    SCENE_OPTIONAL(ostrel::rummy::MYO_GameplayAssets, gameplayAssets)

public:
    /// The closing up of the dealt hand.
    static constexpr double DealtSpacing = -175;

    /// At the end of each refresh of the groups.
    Signal<> OnRefreshGroups;
    Signal<> OnInfoButtonClicked;
    Signal<> OnStartTurn;
    Signal<> OnStopTurn;

    using MVK_EventView::MVK_EventView;

    /// Optional.
    Ref<Button> InfoButtton;
    QList<Ref<MYO_GroupCell>> GroupCells;
    QString PlayerId;
    std::optional<MYO_PlayerVo> Player;
    bool IsTaken() const { return Player.has_value(); }

    /// Takes the seat for the player.
    void ReserveSeat(const QString& playerId, const MVK_PlayerInfoVo& playerInfo, const QString& state);
    void ResetSeat();
    void SetAvatar(const QUrl& sprite);
    void SetName(const QString& name);
    void SetState(const QString& state);
    QString SeatState() const { return seatState; }
    void SetDealer(bool active);
    /// Out of the round: no hand, no score.
    void Drop();

    void AddGroup(MYO_GroupCell* groupCell);
    void RemoveGroup(MYO_GroupCell* groupCell);
    void ResetGroupCell();
    void SetCells();
    /// Every hand cell, group by group.
    QList<MYO_PlayerCardCell*> GetCellCards();
    Tween DealCard(int cardindex, double dealTimePerCard, bool playSound);
    Tween UpdateVisibility(bool isVisiable, double time);
    void EnableCardsInput();
    void SetEnableCardLayout(bool enable) { cardCellParent->SetArranging(enable); }
    void RebuildCardContainerLayout() { cardCellParent->Rebuild(); }
    /// Closes up the deal's one group and then takes it away.
    Tween ArrangeCardDefaultToGroups(double time);
    /// At the end of the frame: validates the groups that have cards, takes away those without, and then tells
    /// `OnRefreshGroups` and `onComplete`. A later request replaces one that is pending.
    void RefreshGroups(std::function<void()> onComplete = {});
    /// The turn's timer to the server's `timeout`; a draw's turn ends in up to 30 s of bonus.
    void StartTurn(const QString& timeout, bool useBonus, bool isMyTurn, bool playQuickSound);
    void StopTurn();
    bool IsTurnRunning() const { return normal.IsRunning() || bonus.IsRunning(); }
    /// Normal time is over, bonus time left.
    bool InBonusTime() const { return !normal.IsRunning() && bonus.IsRunning(); }
    /// The frame's time, or the time away: what ran out in it.
    struct Elapsed {
        bool normalEnded = false;
        bool bonusEnded = false;
    };
    Elapsed CountDown(double seconds);
    double TurnSecondsLeft() const { return normal.IsRunning() ? normal.Remaining() : bonus.Remaining(); }
    /// The own draw flies into the last group; another's flies to the seat and goes.
    Tween DrawCard(MYO_CardView* cardView, bool myPlayer, double time, bool visiable);
    /// Where the cards that the seat shows no more go, such as the table's spares; without it they are destroyed.
    void GiveCardsBackTo(std::function<void(games::CardView*)> giveBack) { this->giveBack = std::move(giveBack); }
    /// The card, already on its place, flies there from the hand or from the seat.
    Tween ThrowCard(MYO_CardCell* cardCell, bool myPlayer, double time, bool autoThrow, bool visiable);
    void PlayMessageAnimation(const QString& message);
    void SetMessageText(const QString& text) override { PlayMessageAnimation(text); }
    void PlayEmoticon(int emojiIndex) override;
    /// A copy of the picture glides to `position` (world) while the seat's own plates hide; the copy is handed out.
    Tween MoveToPosition(QPointF position, double time, QQuickItem*& moveObject);
    QQuickItem* Anchor() const { return seatAnchor ? seatAnchor.Get() : cardCellParent.Get(); }
    int GetScore() const;
    void SetUIScore(int score);
    void SetActiveScoreFrame(bool active);

protected:
    void OnCreate() override;

private:
    void ShowTime(double seconds);
    void GiveBack(MYO_CardView* card);

    std::function<void(games::CardView*)> giveBack;
    RoutineHandle refresh;
    RoutineHandle ringShown;
    QString seatState;
    games::Countdown normal;
    games::Countdown bonus;
    double timerStartValue = 0;
    qint64 shownStep = -1;
};

/// The seat's answers to the hand's signals.
class MYO_PlayerSeatMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_PlayerSeatView> view{this};

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    bool IsOwnSeat() const;
    void OnUpdate(double deltaTime) override { CountDown(deltaTime); }
    void CountDown(double seconds);
    void UpdateTableDialog();
    void OnDrawCard(const QString& playerId, MYO_CardView* card, double time, bool visiable);
    void OnThrowCard(const QString& playerId, MYO_CardCell* cell, double time, bool autoThrow);
    void CompleteCardsAnimation();
    void OnCalculateGroupValidation(bool sendGroupReq);
    void EnableGameInput();
    void OpenPlayerInfo();
    /// The declaration's requirement, the labels and the score.
    void RefreshGroupInformation();

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
    Ref<MVK_PanelView> playerInfoPopup;
    Tween drawCardSequence;
    Tween throwCardSequence;
};

} // namespace ostrel::rummy
