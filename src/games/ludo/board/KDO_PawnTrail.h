#pragma once

#include "games/common/board/pieces/PawnTrail.h"

namespace ostrel::ludo {

/// Ludo's trail mark: a ring in the pawn's colour.
class KDO_PawnTrail : public games::PawnTrail {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::PawnTrail::PawnTrail;
};

} // namespace ostrel::ludo
