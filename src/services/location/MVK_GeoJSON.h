#pragma once

#include "core/services/MVK_Coordinates.h"

#include <QJsonValue>
#include <optional>

namespace ostrel::services {

struct MVK_Geometry {
    using Ring = QList<QPointF>;
    using Polygon = QList<Ring>;

    /// Fills `Coordinates` for a "Polygon" or a "MultiPolygon". Any other type contains nothing.
    void Initialize();
    /// Every ring counts as an area, a hole too.
    bool IsInGeometry(const MVK_Coordinates& point) const;

    QString type;
    QJsonValue coordinates;
    QList<Polygon> Coordinates;
};

struct MVK_Properties {
    QString name;
};

struct MVK_Feature {
    void Initialize() { geometry.Initialize(); }

    QString type = "Feature";
    int id = 0;
    MVK_Geometry geometry;
    MVK_Properties properties;
};

/// Named areas of the globe, from a GeoJSON feature collection.
struct MVK_GeoJSON {
    /// Reads and initialises a collection; one that cannot be read has no features. Safe on any thread.
    static MVK_GeoJSON Parse(const QByteArray& json);

    void Initialize();
    /// The name of the first feature that contains the point.
    std::optional<QString> NameAt(const MVK_Coordinates& point) const;

    QString type = "FeatureCollection";
    QList<MVK_Feature> features;
};

} // namespace ostrel::services
