/*
 * Keeps each pawn colour's name and paints in one table, from which the three lookups read.
 */
#include "games/common/board/rules/PawnColor.h"

namespace ostrel::games {
namespace {

struct Paint {
    const char* name;
    QRgb seat;
    QRgb trail;
};

const Paint& PaintOf(PawnColor color)
{
    // The rows follow the order of `PawnColor`, whose value is the index. The seat colours carry
    // no alpha, which QColor ignores here, so they come out opaque.
    static constexpr std::array<Paint, 4> paints{{
        {"blue", 0x3C85DA, qRgb(3, 54, 145)},
        {"red", 0xE42035, qRgb(161, 31, 2)},
        {"yellow", 0xF0B81E, qRgb(193, 134, 1)},
        {"green", 0x20B73F, qRgb(22, 98, 15)},
    }};
    return paints.at(size_t(color));
}

} // namespace

QColor SeatColorOf(PawnColor color)
{
    return PaintOf(color).seat;
}

QColor TrailColorOf(PawnColor color)
{
    return PaintOf(color).trail;
}

QUrl PawnSprite(PawnColor color)
{
    return QString("qrc:/qt/qml/Ostrel/Games/board/pieces/art/pawn-%1.svg").arg(PaintOf(color).name);
}

} // namespace ostrel::games
