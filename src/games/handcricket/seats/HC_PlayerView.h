#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/chat/ChatBubbleView.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/Emoticons.h"
#include "games/handcricket/protocol/HC_Records.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::handcricket {

/// One of the two players: avatar, name, part, score with wickets, the innings' balls, and a hand that shakes and opens
/// on the number picked.
class HC_PlayerView : public MVK_EventView, public games::ChatSeat {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, avatarImage)
    /// Has a `batting` property.
    SCENE_REF(QQuickItem, roleImage)
    /// Has a `runs` property: 0 is the closed hand of the pick, n shows n; and `mirrored`, for the opponent's.
    SCENE_REF(QQuickItem, handImage)
    SCENE_REF(QQuickItem, playerLayoutObject)
    SCENE_REF(ostrel::Label, playerName)
    SCENE_REF(ostrel::Label, scoreText)
    /// One for each ball of an innings.
    SCENE_LIST(ostrel::Label, oversText)
    SCENE_REF(ostrel::Button, profileInfoButton)
    SCENE_REF(ostrel::games::ChatBubbleView, messageBubble)
    SCENE_REF(ostrel::games::EmoticonsView, emoticonsView)

public:
    static constexpr double HAND_SHAKE_DURATION = 0.1;

    Signal<> ProfileClickEvent;
    Signal<> ShowOut;
    Signal<> ShowConfetti;
    Signal<QString> PlaySound;

    using MVK_EventView::MVK_EventView;

    const QString& PlayerId() const { return playerId; }
    const std::optional<HC_PlayerVo>& PlayerVo() const { return playerVo; }
    HC_PlayerRole PlayerRoleType() const { return playerRoleType; }

    /// The player who sits here; the name shows once `ShowName` is called, the avatar a frame later.
    void SetPlayer(const std::optional<HC_PlayerVo>& player);
    void ShowName();
    void ShowPlayerOnTable(bool isShow);
    /// The closed hand of the own seat (0) or of the opponent's.
    void ResetPlayer(int index);
    void ClearOversScore();
    void SetPlayerRole(const QString& role);
    void SetPlayerScore(const QString& score, const QString& wickets);
    void SetOversData(const QStringList& oversScore);
    void SetTurnResult(const PlayerTurnEnd& playerTurnEnd, int playerIndex, int turnNo, bool isOut);
    void CompleteAllTweens(bool shouldComplete);
    void PlayMessageAnimation(const QString& message) { messageBubble->PlayMessageAnimation(message); }
    void SetMessageText(const QString& text) override { PlayMessageAnimation(text); }
    /// Pops up, stays and shrinks away; a new one ends the last at once.
    void PlayEmoticon(int emojiIndex) override { emoticonsView->PlayAnimation(emojiIndex); }

protected:
    void OnCreate() override;
    void OnDisable() override { CompleteAllTweens(true); }

private:
    void ShowHand(int playerIndex, int runs);

    QString playerId;
    QString playerRole;
    HC_PlayerRole playerRoleType = HC_PlayerRole::Bowler;
    std::optional<HC_PlayerVo> playerVo;
    QPointF playerHandStartPos;
    Tween handShakeSeq;
    RoutineHandle avatarShowing;
};

} // namespace ostrel::handcricket
