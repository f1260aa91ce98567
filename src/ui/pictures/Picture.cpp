#include "ui/pictures/Picture.h"

#include "ui/pictures/Documents.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QQmlContext>
#include <QQmlFile>
#include <QQmlInfo>

#include <span>

namespace ostrel {
namespace {

bool IsResource(const QString& file)
{
    return file.startsWith(u':');
}

QSize SizeOf(const QString& file)
{
    // Learning the size of an SVG means parsing it, and a resource never changes.
    static QHash<QString, QSize> resourceSizes;
    if (const auto known = resourceSizes.constFind(file); known != resourceSizes.cend())
        return *known;
    const QSize size = QImageReader(file).size();
    if (size.isValid() && IsResource(file))
        resourceSizes.insert(file, size);
    return size;
}

void Multiply(QImage& image, const QColor& tint)
{
    const QRgb by = qPremultiply(tint.rgba());
    const auto part = [](int a, int b) { return a * b / 255; };
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(part(qRed(pixel), qRed(by)), part(qGreen(pixel), qGreen(by)), part(qBlue(pixel), qBlue(by)),
                      part(qAlpha(pixel), qAlpha(by)));
    }
}

/// How much larger than its item a picture's art may be and still be painted whole, to be shared.
constexpr double SharedArtReach = 1.25;

/// The part of an image in `rect`, which shares its pixels when it takes whole rows.
QImage Part(const QImage& image, const QRect& rect)
{
    if (rect == image.rect())
        return image;
    // Rows with a gap between them are not taken by every backend.
    if (rect.x() != 0 || rect.width() != image.width())
        return image.copy(rect);
    // The part keeps the whole alive until its last copy goes.
    auto* whole = new QImage(image);
    return {whole->constScanLine(rect.y()) + rect.x() * sizeof(QRgb),
            rect.width(),
            rect.height(),
            whole->bytesPerLine(),
            whole->format(),
            [](void* kept) { delete static_cast<QImage*>(kept); },
            whole};
}

/// A brush that paints the image over the whole of `rect`.
QBrush Spread(const QImage& image, const QRectF& rect)
{
    QBrush brush(image);
    brush.setTransform(QTransform::fromScale(rect.width() / image.width(), rect.height() / image.height()));
    return brush;
}

} // namespace

void Picture::SetSource(const QUrl& newSource)
{
    if (source == newSource && image.isNull())
        return;
    source = newSource;
    const QQmlContext* context = qmlContext(this);
    file =
        source.isEmpty() ? QString() : QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(source) : source);
    image = {};
    OnPictureChanged();
    if (!source.isEmpty() && IsEmpty())
        qmlWarning(this) << "Cannot show " << source;
}

void Picture::SetImage(const QImage& newImage)
{
    image = newImage;
    OnPictureChanged();
}

void Picture::OnPictureChanged()
{
    naturalSize = (image.isNull() && !file.isEmpty() ? SizeOf(file) : image.size()).expandedTo({0, 0});
    setImplicitSize(naturalSize.width(), naturalSize.height());
    Refresh();
    Q_EMIT pictureChanged();
}

QImage Picture::Render()
{
    if ((IsEmpty() && color.alpha() == 0) || !(fillAmount > 0))
        return {};
    const double corner = std::max(0.0, std::min({radius, width() / 2, height() / 2}));
    QImage whole = Art();
    bool isRounded = false;
    if (whole.isNull()) {
        // A file on disk may be replaced, so only resources are known by their name.
        QString key;
        if (!image.isNull() || IsResource(file))
            key = QString::asprintf("picture|%llx|%d|%x|%g|", image.cacheKey(), int(fit), color.rgba(), corner) + file;
        whole = Paint(key, [this, corner](QPainter& painter) {
            PaintPicture(painter);
            if (corner > 0)
                RoundOff(painter, corner);
        });
        isRounded = true;
    }
    if (tint != Qt::white)
        Multiply(whole, tint);
    if ((isRounded || corner <= 0) && fillAmount >= 1)
        return whole;

    // Filling a path has smooth edges, which clipping to it has not.
    const auto cut = [this](const QImage& from, const QPainterPath& shape) {
        return Paint({}, [&](QPainter& painter) { painter.fillPath(shape, Spread(from, boundingRect())); });
    };
    if (!isRounded && corner > 0) {
        QPainterPath outline;
        outline.addRoundedRect(boundingRect(), corner, corner);
        whole = cut(whole, outline);
    }
    return fillAmount < 1 ? cut(whole, FilledPart()) : whole;
}

void Picture::RoundOff(QPainter& painter, double corner) const
{
    // Clearing what lies outside the outline keeps its edge smooth, which clipping to it would not.
    QPainterPath outside;
    outside.addRect(boundingRect());
    outside.addRoundedRect(boundingRect(), corner, corner);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

QRectF Picture::Target() const
{
    static constexpr std::array modes{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
    QRectF target({}, naturalSize.scaled(size(), modes.at(size_t(fit))));
    target.moveCenter(boundingRect().center());
    return target;
}

/// The art of a resource on a clear ground, painted on its own: items of many sizes show the same art when they crop
/// it, as the ground of every screen and popup does. Null where that does not hold.
QImage Picture::Art() const
{
    if (!image.isNull() || !IsResource(file) || !file.endsWith(u".svg") || color.alpha() > 0 || IsEmpty())
        return {};
    const QSize pixels = PixelSize();
    const QTransform toPixels = QTransform::fromScale(pixels.width() / width(), pixels.height() / height());
    const QRectF shown = toPixels.mapRect(Target());
    if (shown.width() * shown.height() > SharedArtReach * pixels.width() * pixels.height())
        return {};
    const QPoint origin(qFloor(shown.x()), qFloor(shown.y()));
    const QRectF bounds(shown.topLeft() - origin, shown.size());
    const QRect reach = bounds.toAlignedRect();
    if (!reach.contains(QRect(-origin, pixels)))
        return {};

    const QString key = QString::asprintf("art|%g|%g|%g|%g|", bounds.x(), bounds.y(), bounds.width(), bounds.height());
    QPixmap cached;
    if (!QPixmapCache::find(key + file, &cached)) {
        QImage art = Blank(reach.size());
        if (art.isNull())
            return {};
        QPainter painter(&art);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        DrawSvg(file, painter, bounds);
        painter.end();
        cached = QPixmap::fromImage(art, Qt::NoFormatConversion);
        QPixmapCache::insert(key + file, cached);
    }
    return Part(cached.toImage(), QRect(-origin, pixels));
}

void Picture::PaintPicture(QPainter& painter) const
{
    painter.fillRect(boundingRect(), color);
    if (IsEmpty())
        return;
    const QRectF target = Target();
    if (image.isNull() && file.endsWith(u".svg"))
        return DrawSvg(file, painter, target);

    // The painter's own filter drops pixels when it shrinks an image by more than half.
    QImage pixels = image.isNull() ? QImage(file) : image;
    const QSize needed = painter.transform().mapRect(target).size().toSize().expandedTo({1, 1});
    if (needed.width() < pixels.width())
        pixels = pixels.scaled(needed.boundedTo(pixels.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(target, pixels);
}

QPainterPath Picture::FilledPart() const
{
    QPainterPath part;
    const QRectF rect = boundingRect();
    const double hiddenWidth = width() * (1 - fillAmount);
    const double hiddenHeight = height() * (1 - fillAmount);
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        part.moveTo(rect.center());
        part.arcTo(rect.adjusted(-width(), -height(), width(), height()), 90,
                   fillAmount * (fill == Fill::Clockwise ? -360 : 360));
    } else {
        part.addRect(rect.adjusted(fill == Fill::Leftwards ? hiddenWidth : 0, fill == Fill::Upwards ? hiddenHeight : 0,
                                   fill == Fill::Rightwards ? -hiddenWidth : 0,
                                   fill == Fill::Downwards ? -hiddenHeight : 0));
    }
    return part;
}

} // namespace ostrel
