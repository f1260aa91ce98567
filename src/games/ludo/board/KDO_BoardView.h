#pragma once

#include "games/common/board/Board.h"

namespace ostrel::ludo {

/// The board with the seats around it, the prize, and the clock of a match that is played against time.
class KDO_BoardView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::games::Board, board)
    SCENE_LIST(ostrel::games::PlayerSeat, seats)
    SCENE_REF(Label, winAmountText)
    SCENE_REF(QQuickItem, roundTimerPanel)
    SCENE_REF(Label, roundTimer)
    SCENE_REF(QQuickItem, roundlast10SecTimePanel)
    SCENE_REF(Label, roundlast10SecTimeText)

public:
    using MVK_EventView::MVK_EventView;

    void SetCountDownTimer(double remainingSeconds);
};

} // namespace ostrel::ludo
