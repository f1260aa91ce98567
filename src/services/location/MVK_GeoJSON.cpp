/*
 * Turns a GeoJSON feature collection into lists of points and finds the area that a point lies in.
 * `Parse` copies each feature with its coordinates still raw, and `Initialize` then converts and
 * drops them, so lookups find areas only after it has run.
 */
#include "services/location/MVK_GeoJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ostrel::services {

namespace {

MVK_Geometry::Polygon ReadPolygon(const QJsonValue& rings)
{
    MVK_Geometry::Polygon polygon;
    for (const QJsonValue& points : rings.toArray()) {
        MVK_Geometry::Ring& ring = polygon.emplace_back();
        // GeoJSON puts the longitude first, so x is the longitude. A further number, such as a
        // height, is ignored.
        for (const QJsonValue& point : points.toArray())
            ring.emplace_back(point[0].toDouble(), point[1].toDouble());
    }
    return polygon;
}

} // namespace

void MVK_Geometry::Initialize()
{
    if (type == "Polygon") {
        Coordinates.append(ReadPolygon(coordinates));
    } else if (type == "MultiPolygon") {
        for (const QJsonValue& polygon : coordinates.toArray())
            Coordinates.append(ReadPolygon(polygon));
    }
    // The raw form takes several times the memory.
    coordinates = {};
}

bool MVK_Geometry::IsInGeometry(const MVK_Coordinates& point) const
{
    return std::ranges::any_of(Coordinates, [&](const Polygon& polygon) {
        return std::ranges::any_of(polygon, [&](const Ring& ring) { return point.IsInPolygon(ring); });
    });
}

MVK_GeoJSON MVK_GeoJSON::Parse(const QByteArray& json)
{
    // Qt's reader, because it is fast on a megabyte of numbers in a debug build too.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    MVK_GeoJSON collection;
    // JSON that cannot be read gives a null document, whose "features" is an empty array here, so
    // nothing is added.
    for (const QJsonValue& feature : document["features"].toArray()) {
        const QJsonValue geometry = feature["geometry"];
        collection.features.append({
            .id = feature["id"].toInt(),
            .geometry = {.type = geometry["type"].toString(), .coordinates = geometry["coordinates"]},
            .properties = {.name = feature["properties"]["name"].toString()},
        });
    }
    collection.Initialize();
    return collection;
}

void MVK_GeoJSON::Initialize()
{
    for (MVK_Feature& feature : features)
        feature.Initialize();
}

std::optional<QString> MVK_GeoJSON::NameAt(const MVK_Coordinates& point) const
{
    // The order of the file decides where areas overlap. An area without a name returns an empty
    // text, not `nullopt`.
    for (const MVK_Feature& feature : features) {
        if (feature.geometry.IsInGeometry(point))
            return feature.properties.name;
    }
    return std::nullopt;
}

} // namespace ostrel::services
