/*
 * Works out where the bar between two seats starts, how it turns and how long it is.
 */
#include "games/tresko/sideshow/TRO_SideshowGeometry.h"

#include <QLineF>
#include <cmath>

namespace ostrel::tresko {

SideshowBar SideshowBarBetween(QPointF start, QPointF receive, double scale)
{
    const QLineF line(start, receive);
    const double distance = line.length();
    SideshowBar bar;
    if (distance <= 0 || scale <= 0) {
        bar.position = start;
        bar.width = SideshowBar::SIDESHOW_LENGTH_OFFSET;
        return bar;
    }
    const QPointF towards = (receive - start) / distance;
    bar.position = start - towards * (SideshowBar::SIDESHOW_LENGTH_OFFSET / 2 * scale);
    bar.angle = std::atan2(towards.y(), towards.x()) * 180 / M_PI;
    // Seats 300 apart at scale 2 give 300 / 2 + 196 = 346 units, and the start lies 98 * 2 = 196
    // world units behind the asker.
    bar.width = distance / scale + SideshowBar::SIDESHOW_LENGTH_OFFSET;
    return bar;
}

} // namespace ostrel::tresko
