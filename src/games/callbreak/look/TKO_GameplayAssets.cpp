/*
 * Looks up a suit's card pictures and the turn ring's colour at a given share of the turn. The
 * gradient arrives from QML as variants, is converted to colours when set, and is read from there
 * by `ColorAt`.
 */
#include "games/callbreak/look/TKO_GameplayAssets.h"

#include "games/common/board/seat/TurnTimer.h"
#include "games/common/cards/CardFace.h"

namespace ostrel::callbreak {

void TKO_CardSprite::CopyFrom(const TKO_CardSprite& other)
{
    normal = other.normal;
    highlight = other.highlight;
}

void TKO_CardSprite::Reset()
{
    normal.clear();
    highlight.clear();
}

const TKO_CardSprite* TKO_CardSprites::ForSuit(const QString& suit) const
{
    // All four pictures have the same type, so a swapped pair would still compile and show the
    // wrong suit.
    return games::OfSuit<const TKO_CardSprite>(suit, clubCardSprite, diamondCardSprite, heartCardSprite,
                                               spadeCardSprite);
}

QVariantList TKO_GameplayAssets::ColorGradient() const
{
    QVariantList stops;
    for (const QColor& stop : colorGradient)
        stops.append(stop);
    return stops;
}

void TKO_GameplayAssets::SetColorGradient(const QVariantList& stops)
{
    // Read once, as the ring asks for its colour every frame.
    colorGradient.clear();
    // A stop that can't be read as a colour becomes an invalid `QColor` and keeps its place in the
    // list.
    for (const QVariant& stop : stops)
        colorGradient.append(stop.value<QColor>());
}

QColor TKO_GameplayAssets::ColorAt(double share) const
{
    return games::GradientColor(colorGradient, share);
}

} // namespace ostrel::callbreak
