#pragma once

#include <QString>

class QPainter;
class QRectF;

namespace ostrel {

/// Draws an SVG file in `bounds`. A resource never changes, so the parsed documents of the latest few are kept.
void DrawSvg(const QString& file, QPainter& painter, const QRectF& bounds);

} // namespace ostrel
