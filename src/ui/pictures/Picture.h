#pragma once

#include "ui/base/Painted.h"

#include <QUrl>

namespace ostrel {

/// A picture from a resource, a local file or a `QImage`, never from the network. SVG is drawn sharp at any size.
class Picture : public Painted {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)
    /// The direction in which `fillAmount` uncovers the picture. The round ones start at the top.
    enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };
    Q_ENUM(Fill)

    using Painted::Painted;

    QUrl Source() const { return source; }
    /// A relative address is taken from the template that holds the picture.
    void SetSource(const QUrl& newSource);
    const QImage& Image() const { return image; }
    /// Shown in place of the source, until a null image or another source is set.
    void SetImage(const QImage& newImage);
    /// Whether there is nothing to show.
    bool IsEmpty() const { return naturalSize.isEmpty(); }

Q_SIGNALS:
    void pictureChanged();

protected:
    QImage Render() override;

private:
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY pictureChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY pictureChanged)
    CONTROL_PROPERTY(Fit, fit, FitMode, Fit::Contain)
    /// Multiplies the picture's colours, so white art takes this colour.
    CONTROL_PROPERTY(QColor, tint, Tint, Qt::white)
    /// Lies behind the picture. With no picture it makes a plain shape that can be filled.
    CONTROL_PROPERTY(QColor, color, Color, Qt::transparent)
    CONTROL_PROPERTY(double, radius, Radius, 0)
    CONTROL_PROPERTY(Fill, fill, FillMethod, Fill::Rightwards)
    /// How much is shown, 0 to 1.
    CONTROL_PROPERTY(double, fillAmount, FillAmount, 1)

    void OnPictureChanged();
    QRectF Target() const;
    QImage Art() const;
    void PaintPicture(QPainter& painter) const;
    void RoundOff(QPainter& painter, double corner) const;
    QPainterPath FilledPart() const;

    QUrl source;
    QString file;
    QImage image;
    QSizeF naturalSize;
};

} // namespace ostrel
