#include "games/rummy/look/MYO_GameplayAssets.h"

namespace ostrel::rummy {

const MYO_CardSprite* MYO_CardSprites::For(const QString& suit, bool printedJoker) const
{
    if (printedJoker)
        return PJCardSprite;
    if (suit == "C")
        return clubCardSprite;
    if (suit == "D")
        return diamondCardSprite;
    if (suit == "H")
        return heartCardSprite;
    if (suit == "S")
        return spadeCardSprite;
    return nullptr;
}

} // namespace ostrel::rummy
