#pragma once

#include "ui/base/Painted.h"
#include "ui/theme/Theme.h"

namespace ostrel {

/// A line icon by its Lucide name ("wallet", "chevron-left"), or a country's flag by its two letters.
class Icon : public Painted {
    Q_OBJECT
    QML_ELEMENT
    CONTROL_PROPERTY(QString, name, Name, {})
    /// Shown instead of `name`. The code may come from outside: an unknown one shows a globe.
    CONTROL_PROPERTY(QString, country, Country, {})
    CONTROL_PROPERTY(QColor, color, Color, Theme::Text)
    /// The colour inside closed shapes, as for a full star.
    CONTROL_PROPERTY(QColor, fillColor, FillColor, Qt::transparent)
    /// The width of the lines, of an icon 24 high.
    CONTROL_PROPERTY(double, weight, Weight, 2.25)
    /// The height, unless the item is given one.
    CONTROL_PROPERTY(double, side, Side, 54)

public:
    explicit Icon(QQuickItem* parent = nullptr);

protected:
    QImage Render() override;
    void Refresh() override;

private:
    void PaintGlyph(QPainter& painter, const QString& glyph) const;
    void PaintFlag(QPainter& painter) const;
};

} // namespace ostrel
