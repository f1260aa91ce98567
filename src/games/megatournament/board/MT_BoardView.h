#pragma once

#include "games/common/board/Board.h"

namespace ostrel::megatournament {

/// The board with the seats around it and the tournament's prize pool.
class MT_BoardView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::games::Board, board)
    SCENE_LIST(ostrel::games::PlayerSeat, seats)
    SCENE_REF(ostrel::Label, winAmountText)

public:
    using MVK_EventView::MVK_EventView;
};

} // namespace ostrel::megatournament
