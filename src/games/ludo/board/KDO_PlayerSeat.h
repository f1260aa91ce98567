#pragma once

#include "games/common/board/seat/PlayerSeat.h"
#include "games/common/chat/ChatTable.h"
#include "platform/tween/Tween.h"

namespace ostrel::games {
class BoardPlayer;
} // namespace ostrel::games

namespace ostrel::ludo {

/// A die of the seat's row of the turn's dice.
using KDO_OccuredDice = games::Die;

/// A seat with Ludo's score and its chat bubbles.
class KDO_PlayerSeat : public games::PlayerSeat, public games::ChatSeat {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, scoreText)
    SCENE_REF(Label, scoreChangeText)
    SCENE_REF(QQuickItem, scoreChangeAnimationParent)
    SCENE_REF(QQuickItem, messageImage)
    SCENE_REF(Label, messageText)
    SCENE_REF(QQuickItem, showEmojiImage)
    SCENE_REF(Label, emojiText)

public:
    using PlayerSeat::PlayerSeat;

    /// The seat of a player; null for none, or one who has none.
    static KDO_PlayerSeat* Of(const games::BoardPlayer* player);

    /// A change flies up from the score, in green or in red.
    void SetScore(int newScore);
    /// Each shows for three seconds.
    void SetMessageText(const QString& text) override;
    void SetEmoji(const QString& emoji) override;

protected:
    void OnDisable() override;

private:
    int score = 0;
    Tween scoreAnimation;
};

} // namespace ostrel::ludo
