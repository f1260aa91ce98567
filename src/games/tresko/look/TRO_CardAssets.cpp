/*
 * Maps a suit letter to this object's own picture member, so the pointer it returns must not
 * outlive the object.
 */
#include "games/tresko/look/TRO_CardAssets.h"

#include "games/common/cards/CardFace.h"

namespace ostrel::tresko {

const QUrl* TRO_CardAssets::ForSuit(const QString& suit) const
{
    return games::OfSuit<const QUrl>(suit, &clubCardSprite, &diamondCardSprite, &heartCardSprite, &spadeCardSprite);
}

} // namespace ostrel::tresko
