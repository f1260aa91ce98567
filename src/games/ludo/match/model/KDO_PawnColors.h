#pragma once

#include "games/common/board/rules/PawnColor.h"

namespace ostrel::ludo {

/// The pawns' pictures by the number of their colour, as `KDO_PlayerColors` counts them.
struct KDO_PawnColors {
    /// None for a number that is no colour.
    static QUrl GetPawnSprite(int color)
    {
        if (color < int(games::PawnColor::Blue) || color > int(games::PawnColor::Green))
            return {};
        return games::PawnSprite(games::PawnColor(color));
    }
};

} // namespace ostrel::ludo
