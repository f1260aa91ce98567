#include "games/rummy/look/MYO_GameplayAssets.h"

#include "games/common/cards/CardFace.h"

namespace ostrel::rummy {

const MYO_CardSprite* MYO_CardSprites::For(const QString& suit, bool printedJoker) const
{
    if (printedJoker)
        return PJCardSprite;
    return games::OfSuit<const MYO_CardSprite>(suit, clubCardSprite, diamondCardSprite, heartCardSprite,
                                               spadeCardSprite);
}

} // namespace ostrel::rummy
