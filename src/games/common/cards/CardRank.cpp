/*
 * Turns a card's value into its corner text: 14 gives "A", while 10 gives "10".
 */
#include "games/common/cards/CardRank.h"

namespace ostrel::games {

QString RankText(int value)
{
    switch (value) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return QString::number(value);
    }
}

} // namespace ostrel::games
