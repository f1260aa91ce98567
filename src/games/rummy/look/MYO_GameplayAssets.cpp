/*
 * Picks the card picture, seat colour or turn ring colour that fits a given suit, player state or
 * share of the turn.
 */
#include "games/rummy/look/MYO_GameplayAssets.h"

#include "games/common/board/seat/TurnTimer.h"
#include "games/common/cards/CardFace.h"
#include "games/rummy/protocol/MYO_GameplayConstants.h"

namespace ostrel::rummy {

const MYO_CardSprite* MYO_CardSprites::For(const QString& suit, bool printedJoker) const
{
    // Tested before the suit, which therefore does not matter for a printed joker.
    if (printedJoker)
        return PJCardSprite;
    return games::OfSuit<const MYO_CardSprite>(suit, clubCardSprite, diamondCardSprite, heartCardSprite,
                                               spadeCardSprite);
}

QColor MYO_FrameSprites::For(const QString& state) const
{
    using namespace MYO_GameplayConstants::MYO_PlayerState;
    return state == WAIT ? waiting : state == DROP ? dropped : active;
}

QColor MYO_GameplayAssets::ColorAt(double share) const
{
    // Built anew on each call, so a changed colorGradient takes effect at the next one.
    QList<QColor> stops;
    for (const QVariant& stop : colorGradient)
        stops.append(stop.value<QColor>());
    return games::GradientColor(stops, share);
}

} // namespace ostrel::rummy
