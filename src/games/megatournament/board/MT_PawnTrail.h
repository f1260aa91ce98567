#pragma once

#include "games/common/board/pieces/PawnTrail.h"

namespace ostrel::megatournament {

/// The mark that a moving pawn leaves on each cell it passes: a spark of the tournament's colour.
class MT_PawnTrail : public games::PawnTrail {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::PawnTrail::PawnTrail;
};

} // namespace ostrel::megatournament
