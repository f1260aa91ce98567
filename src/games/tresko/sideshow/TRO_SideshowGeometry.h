#pragma once

#include <QPointF>

namespace ostrel::tresko {

/// Where the side show's bar lies between two seats, in world units: from half the overhang behind the one who asks,
/// along the line to the one asked, and that far beyond him.
struct SideshowBar {
    static constexpr double SIDESHOW_LENGTH_OFFSET = 196;

    QPointF position; ///< The bar's start.
    double angle = 0; ///< Anticlockwise, in degrees.
    double width = 0; ///< In the bar's own units.
};

/// `scale` is the canvas's: world units per unit of the bar.
SideshowBar SideshowBarBetween(QPointF start, QPointF receive, double scale = 1);

} // namespace ostrel::tresko
