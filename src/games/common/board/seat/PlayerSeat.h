#pragma once

#include "core/session/MVK_PlayerInfoVo.h"
#include "core/views/MVK_EventView.h"
#include "games/common/board/rules/PawnColor.h"
#include "games/common/board/seat/Die.h"
#include "games/common/board/seat/TurnTimer.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

namespace ostrel::games {

/// The parts of a seat's card, which every game draws alike.
class SeatCard : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SeatCardBase)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    SCENE_REF(Label, usernameText)
    SCENE_REF(Picture, userProfilePic)
    SCENE_REF(Button, profileButton)
    SCENE_LIST(QQuickItem, lives)
    SCENE_REF(Die, dice)
    SCENE_LIST(Die, occuredDice)
    SCENE_REF(QQuickItem, diceDisappear)
    SCENE_REF(Picture, timerImage)
    SCENE_REF(Label, timerText)
    SCENE_REF(QQuickItem, playerLeft)

public:
    using QQuickItem::QQuickItem;

    void SetColor(const QColor& newColor);

Q_SIGNALS:
    void colorChanged();

private:
    QColor color = Theme::Edge;
};

/// A corner of the screen, named "LBSeat", "LTSeat", "RTSeat" or "RBSeat": who sits there, their lives, their timer and
/// their dice. A game adds its own score and chat.
class PlayerSeat : public MVK_EventView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(SeatCard, card)
    SCENE_REF(QQuickItem, scoreBlock)

public:
    /// Empty until a player is given the seat.
    QString PlayerId;
    MVK_PlayerInfoVo PlayerInfoVo;
    /// The timer counts down to a move, not to a roll.
    bool changeTimer = false;

    Signal<> ProfileClick;
    /// Once in a turn, when its time runs short.
    Signal<> TimerChanged;

    using MVK_EventView::MVK_EventView;

    QString Id() const { return objectName(); }
    void SetUsername(const QString& name);
    void SetUserProfilePic(const QUrl& picture);
    void SetSeatColor(PawnColor color);
    void SetLives(int count);
    void ShallEnableScore(bool enable);
    void PlayPlayerLeftAnimation(bool on);

    void SetTimer(double seconds);
    void EndTimer();

    void SetDiceShown(bool shown);
    Routine DiceAnimation(int value, double speed);
    /// Replaces the dice that were rolled in this turn, without a roll.
    void ShowDice(const QList<int>& values);
    void RemoveOccuredDiceValue(int value);
    const QList<int>& OccuredDiceValue() const { return rolled; }

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override;

private:
    void ShowTimer();
    void ShowOccuredDice();

    TurnTimer timer;
    double timerReadAt = 0;
    qint64 shownStep = -1;
    QList<int> rolled;
};

} // namespace ostrel::games
