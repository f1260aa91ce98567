#pragma once

#include "games/common/board/seat/PlayerSeat.h"
#include "platform/tween/Tween.h"

namespace ostrel::games {
class BoardPlayer;
} // namespace ostrel::games

namespace ostrel::megatournament {

/// A die of the seat's row of the turn's dice.
using MT_OccuredDice = games::Die;

/// The player's seat, with the score board: the total, and the points of a move flying up from it.
class MT_PlayerSeat : public games::PlayerSeat {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, totalScoreText)
    SCENE_REF(ostrel::Label, scoreChangeText)
    SCENE_REF(QQuickItem, scoreChangeAnimationParent)

public:
    using PlayerSeat::PlayerSeat;

    /// The seat of a player; null for none, or one who has none.
    static MT_PlayerSeat* Of(const games::BoardPlayer* player);

    /// Shows `score` and `totalBonus` together; the notice of the move's points plays unless `turnScore` is 0.
    void SetScore(double score, double bonus, double totalBonus, int turnScore);
    QString TotalText() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void AnimateScoreBoard();

    /// With {0} for the move's points and {1} for its bonus, which is empty when there is none.
    QString scoreAnimationText;
    Tween scoreAnimationSequence;
};

} // namespace ostrel::megatournament
