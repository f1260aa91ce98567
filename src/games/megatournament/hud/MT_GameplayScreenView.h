#pragma once

#include "games/common/gameplay/GameplayScreenView.h"

namespace ostrel::megatournament {

/// The frame around the board: the way out, the settings, the table's id, and the bonus of the moves left at the end.
/// Everywhere else it lets input through.
class MT_GameplayScreenView : public games::GameplayScreenView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, tableCode)
    SCENE_REF(QQuickItem, megaBonusPopup)
    SCENE_REF(ostrel::Label, megaBonusText)
    SCENE_REF(ostrel::Label, remainingMovesText)
    SCENE_REF(ostrel::Label, pointsPerMoveText)

public:
    using GameplayScreenView::GameplayScreenView;

    void SetMegaBonus(const QString& score, const QString& remainingMoves, const QString& maxScorePerMove);
};

} // namespace ostrel::megatournament
