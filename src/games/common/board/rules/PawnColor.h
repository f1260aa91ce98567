#pragma once

#include <QColor>
#include <QUrl>

namespace ostrel::games {

/// Clockwise from the bottom left of the unturned board.
enum class PawnColor { Blue, Red, Yellow, Green };

QColor SeatColorOf(PawnColor color);
QColor TrailColorOf(PawnColor color);
/// Built in, so it also shows while no game is loaded.
QUrl PawnSprite(PawnColor color);

} // namespace ostrel::games
