/*
 * Tests a point against a polygon, treating degrees as flat x and y, and formats it as text. An
 * empty ring contains nothing.
 */
#include "core/services/MVK_Coordinates.h"

namespace ostrel {

MVK_Coordinates::MVK_Coordinates(double longitude, double latitude)
    : Longitude(longitude)
    , Latitude(latitude)
    , IsNullIsland(longitude == 0 && latitude == 0)
{
}

bool MVK_Coordinates::IsInPolygon(const QList<QPointF>& ring) const
{
    bool isInside = false;
    for (qsizetype i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const QPointF& from = ring[i];
        const QPointF& to = ring[j];
        // Skips edges that do not pass from one side of the latitude to the other. That includes
        // horizontal ones, so the division below never has a zero divisor.
        if ((from.y() <= Latitude) == (to.y() <= Latitude))
            continue;
        // For an edge from (0, 0) to (4, 2) at latitude 1 this gives 4 * 1 / 2 + 0 = 2.
        const double crossing = (to.x() - from.x()) * (Latitude - from.y()) / (to.y() - from.y()) + from.x();
        if (Longitude < crossing)
            isInside = !isInside;
    }
    return isInside;
}

QString MVK_Coordinates::ToString() const
{
    return QString("(%1, %2)").arg(Longitude, 0, 'f').arg(Latitude, 0, 'f');
}

} // namespace ostrel
