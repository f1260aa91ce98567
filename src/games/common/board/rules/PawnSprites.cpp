/*
 * Builds a new list on each call from one `PawnSprite` address per colour; index 2 is the yellow
 * pawn.
 */
#include "games/common/board/rules/PawnSprites.h"

#include "games/common/board/rules/PawnColor.h"

namespace ostrel::games {

QList<QUrl> PawnSprites::All()
{
    QList<QUrl> sprites;
    for (const PawnColor color : {PawnColor::Blue, PawnColor::Red, PawnColor::Yellow, PawnColor::Green})
        sprites.append(PawnSprite(color));
    return sprites;
}

} // namespace ostrel::games
