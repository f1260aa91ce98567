/*
 * Paints a plate from back to front: a blurred shadow, the dark lip, then the face with its shine
 * and edge. `Outline` gives the shape for all of these, and `Diameter` limits its corners to what
 * the rectangle can hold. `Hidden` tells the shadow which parts an opaque face will cover, so it
 * must describe the same face that `PaintFace` fills.
 */
#include "ui/pictures/Surface.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace ostrel {
namespace {

/// How far a shadow falls below its plate, as a share of its spread.
constexpr double ShadowDrop = 0.35;
constexpr int ShadowLayers = 8;

QLinearGradient Downwards(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

QRectF Grown(const QRectF& rect, double by)
{
    return rect.adjusted(-by, -by, by, by);
}

} // namespace

// The shadow reaches furthest below, by its spread and its drop: a shadow of 20 needs 27, and 30
// with the fixed room.
double Surface::Bleed() const
{
    // Some room always, so that the smoothed edge is not cut off.
    return 3 + shadow * (1 + ShadowDrop);
}

QImage Surface::Render()
{
    // An unset colour reports opaque black as its `rgba`, so it gets a value of its own: an unset
    // `colorEnd` is drawn as a shade of `color`, not as black.
    const auto id = [](const QColor& optional) { return optional.isValid() ? optional.rgba() : 1U; };
    const QString key =
        QString::asprintf("surface|%x|%x|%x|%x|%g|%g|%g|%g|%d%d%d", id(color), id(colorEnd), id(edgeColor),
                          id(shadowColor), radius, edgeWidth, lip, shadow, glossy, squareTop, squareBottom);
    return Paint(key, [this](QPainter& painter) {
        if (shadow > 0)
            PaintShadow(painter);
        // The lip is the plate's shape with its top moved down. At height 60 and lip 6 it spans 6
        // to 60 and the face 0 to 54, so the last 6 show.
        if (lip > 0)
            painter.fillPath(Outline(boundingRect().adjusted(0, lip, 0, 0), radius), color.darker(190));
        PaintFace(painter);
    });
}

// Two rounded ends share the height, while a single one may use it all. For 100 by 40 and a radius
// of 60 the diameter is 40, or 80 with a square top. The inner `max` avoids dividing by zero when
// both ends are square, and a negative radius gives 0.
double Surface::Diameter(const QRectF& rect, double cornerRadius) const
{
    const int roundEnds = std::max(1, !squareTop + !squareBottom);
    return std::max(0.0, std::min({2 * cornerRadius, rect.width(), 2 * rect.height() / roundEnds}));
}

QPainterPath Surface::Outline(const QRectF& rect, double cornerRadius) const
{
    const double diameter = Diameter(rect, cornerRadius);
    const double top = squareTop ? 0 : diameter;
    const double bottom = squareBottom ? 0 : diameter;
    QPainterPath path({rect.left(), rect.top() + top / 2});
    // Goes clockwise from the left edge. `arcTo` first draws a line to where its arc starts, which
    // makes the straight sides. With no diameter, (x, y) is the corner itself.
    const auto corner = [&path](double x, double y, double side, double angle) {
        if (side > 0)
            path.arcTo(x, y, side, side, angle, -90);
        else
            path.lineTo(x, y);
    };
    corner(rect.left(), rect.top(), top, 180);
    corner(rect.right() - top, rect.top(), top, 90);
    corner(rect.right() - bottom, rect.bottom() - bottom, bottom, 0);
    corner(rect.left(), rect.bottom() - bottom, bottom, 270);
    path.closeSubpath();
    return path;
}

QList<QRectF> Surface::Hidden() const
{
    if (color.alpha() < 255 || (colorEnd.isValid() && colorEnd.alpha() < 255))
        return {};
    const QRectF face = boundingRect().adjusted(0, 0, 0, -lip);
    const double corner = Diameter(face, radius) / 2;
    // Between the rounded corners, and within a round plate.
    const double roundInset = corner * (1 - 1 / std::numbers::sqrt2);
    return {face.adjusted(corner, 0, -corner, 0), face.adjusted(0, corner, 0, -corner), Grown(face, -roundInset)};
}

void Surface::PaintShadow(QPainter& painter) const
{
    // An opaque face hides the shadow beneath it, which is most of the shadow's pixels.
    const QList<QRectF> hidden = Hidden();
    // The region is in device pixels, so the transform is taken off while it is set. `QRect`
    // includes its last pixel, hence the extra 1: from 10.2 to 50.7 with a margin of 1, pixels 12
    // to 48 are left out. A rectangle too small for its margins takes nothing away.
    const auto clipOut = [&hidden](QPainter& on, const QPointF& shift, int margin) {
        const QTransform toPixels = on.transform();
        QRegion shown(0, 0, on.device()->width(), on.device()->height());
        for (const QRectF& rect : hidden) {
            const QRectF pixels = toPixels.mapRect(rect.translated(shift));
            // Only pixels that lie whole inside, away from the smoothed edge and from what smoothing reads.
            shown -= QRect(QPoint(qCeil(pixels.left()) + margin, qCeil(pixels.top()) + margin),
                           QPoint(qFloor(pixels.right()) - margin - 1, qFloor(pixels.bottom()) - margin - 1));
        }
        on.resetTransform();
        on.setClipRegion(shown);
        on.setTransform(toPixels);
    };

    // Layers on a coarse image, smoothed by enlarging it: a blur at a fraction of the cost.
    const QPointF drop(0, shadow * ShadowDrop);
    const QRectF area = Grown(boundingRect(), shadow).translated(drop);
    // From a shadow of 8 upwards the spread takes 4 coarse pixels, whatever its size. `Render`
    // calls this only for a shadow above 0, so the division holds.
    const double density = std::min(0.5, 4 / shadow);
    QImage coarse = Blank((area.size() * density).toSize().expandedTo({1, 1}));
    QPainter layers(&coarse);
    layers.setRenderHint(QPainter::Antialiasing);
    layers.scale(coarse.width() / area.width(), coarse.height() / area.height());
    layers.translate(shadow, shadow);
    // The layers are drawn without the drop, which `area` adds later, so the hidden parts move up
    // by it here.
    if (!hidden.isEmpty())
        clipOut(layers, -drop, 3);
    // The layers shrink and grow stronger: for a shadow of 20 the spread goes from 16.9 down to
    // -5. At the default shadow alpha of 0.55 all eight together come to about 0.55 where they
    // overlap.
    for (int layer = 1; layer <= ShadowLayers; ++layer) {
        const double depth = double(layer) / ShadowLayers;
        const double spread = shadow * (1 - 1.25 * depth);
        layers.fillPath(Outline(Grown(boundingRect(), spread), radius + spread),
                        Theme::alpha(shadowColor, shadowColor.alphaF() * depth * 2.4 / ShadowLayers));
    }
    layers.end();

    // The clip must not outlast the shadow, as the lip and face are painted over the pixels it
    // leaves out.
    painter.save();
    if (!hidden.isEmpty())
        clipOut(painter, {}, 1);
    painter.drawImage(area, coarse);
    painter.restore();
}

void Surface::PaintFace(QPainter& painter) const
{
    const QRectF face = boundingRect().adjusted(0, 0, 0, -lip);
    if (color.alpha() > 0 || colorEnd.isValid())
        painter.fillPath(Outline(face, radius),
                         Downwards(face, color, colorEnd.isValid() ? colorEnd : color.darker(122)));
    if (glossy) {
        const double inset = std::min(9.0, face.height() / 6);
        QRectF shine = Grown(face, -inset);
        const QPainterPath outline = Outline(shine, radius - inset);
        // Only the gradient is shortened, as the outline is already made. Below 55% of the height
        // it stays at its last stop, which is clear.
        shine.setHeight(shine.height() * 0.55);
        painter.fillPath(outline, Downwards(shine, Theme::alpha(Qt::white, 0.3), Theme::alpha(Qt::white, 0)));
    }
    if (edgeWidth > 0) {
        const QBrush brush = edgeColor.isValid()
            ? QBrush(edgeColor)
            : QBrush(Downwards(face, Theme::alpha(Qt::white, glossy ? 0.5 : 0.24), Theme::alpha(Qt::white, 0.05)));
        // A stroke lies half on each side of its path, so moving the path in by half the width
        // keeps the edge within the face.
        painter.strokePath(Outline(Grown(face, -edgeWidth / 2), radius - edgeWidth / 2), QPen(brush, edgeWidth));
    }
}

} // namespace ostrel
