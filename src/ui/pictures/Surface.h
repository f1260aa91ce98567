#pragma once

#include "ui/base/Painted.h"
#include "ui/theme/Theme.h"

namespace ostrel {

/// A rounded plate with depth: what buttons, cards, wells and popups are made of.
class Surface : public Painted {
    Q_OBJECT
    QML_ELEMENT
    CONTROL_PROPERTY(QColor, color, Color, Theme::Card)
    /// The colour at the bottom; by default a shade of `color`.
    CONTROL_PROPERTY(QColor, colorEnd, ColorEnd, {})
    CONTROL_PROPERTY(double, radius, Radius, Theme::Radius)
    CONTROL_FLAG(squareTop, SquareTop, false)
    CONTROL_FLAG(squareBottom, SquareBottom, false)
    /// By default the edge is light that falls from above.
    CONTROL_PROPERTY(QColor, edgeColor, EdgeColor, {})
    CONTROL_PROPERTY(double, edgeWidth, EdgeWidth, 0)
    /// The height of the dark side that shows below the face, inside the item.
    CONTROL_PROPERTY(double, lip, Lip, 0)
    /// A shine on the upper half.
    CONTROL_FLAG(glossy, Glossy, false)
    /// How far the shadow spreads. A bright `shadowColor` makes it a glow.
    CONTROL_PROPERTY(double, shadow, Shadow, 0)
    CONTROL_PROPERTY(QColor, shadowColor, ShadowColor, QColor(5, 0, 25, 140))

public:
    using Painted::Painted;

protected:
    QImage Render() override;
    double Bleed() const override;

private:
    double Diameter(const QRectF& rect, double cornerRadius) const;
    QPainterPath Outline(const QRectF& rect, double cornerRadius) const;
    /// The parts that an opaque face covers whole.
    QList<QRectF> Hidden() const;
    void PaintShadow(QPainter& painter) const;
    void PaintFace(QPainter& painter) const;
};

} // namespace ostrel
