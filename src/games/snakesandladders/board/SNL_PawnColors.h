#pragma once

#include "games/common/board/rules/PawnColor.h"

#include <QColor>
#include <QUrl>

namespace ostrel::snakesandladders {

/// The pawns' pictures and their bases' tints, by the number of a colour as `SNL_PlayerColor` counts them.
struct SNL_PawnColors {
    static bool IsColor(int color)
    {
        return color >= int(games::PawnColor::Blue) && color <= int(games::PawnColor::Green);
    }

    /// None for a number that is no colour.
    static QUrl GetPawnSprite(int color)
    {
        return IsColor(color) ? games::PawnSprite(games::PawnColor(color)) : QUrl();
    }

    /// Opaque white for a number that is no colour.
    static QColor GetPawnBaseColor(int color)
    {
        return IsColor(color) ? games::SeatColorOf(games::PawnColor(color)) : QColor(Qt::white);
    }
};

} // namespace ostrel::snakesandladders
