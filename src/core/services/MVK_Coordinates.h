#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace ostrel {

/// A point on the globe, in degrees east and north.
struct MVK_Coordinates {
    MVK_Coordinates(double longitude, double latitude);

    /// Even-odd test against a ring of (longitude, latitude) points. Its left and bottom edges belong to it.
    bool IsInPolygon(const QList<QPointF>& ring) const;
    /// "(longitude, latitude)"
    QString ToString() const;

    double Longitude;
    double Latitude;
    /// The point (0, 0), which receivers report when they have no fix.
    bool IsNullIsland;
};

} // namespace ostrel
