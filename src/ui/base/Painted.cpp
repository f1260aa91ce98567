#include "ui/base/Painted.h"

#include <QPainter>
#include <QPixmapCache>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cstring>

namespace ostrel {
namespace {

constexpr double DesignShortSide = 1080;
constexpr double DesignLongSide = 1920;
constexpr double SmallArea = 300 * 300;
constexpr double MaxPixelsPerSide = 4096;
constexpr int CacheKilobytes = 64 * 1024;

/// Pixels to a design unit. The item's own scale is left out, or every animation would repaint it each frame.
double Density(const QQuickWindow& window)
{
    const auto [shortSide, longSide] = std::minmax({window.width(), window.height()});
    const double density = std::min(shortSide / DesignShortSide, longSide / DesignLongSide);
    return std::max(density, 0.25) * window.effectiveDevicePixelRatio();
}

} // namespace

Painted::Painted(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    if (QPixmapCache::cacheLimit() < CacheKilobytes)
        QPixmapCache::setCacheLimit(CacheKilobytes);
}

QRectF Painted::PaintedArea() const
{
    const double bleed = Bleed();
    return boundingRect().adjusted(-bleed, -bleed, bleed, bleed);
}

QSize Painted::PixelSize() const
{
    const QSizeF area = PaintedArea().size();
    // Items lie between pixels, which blurs fine lines unless they are painted at twice the density.
    const double density = Density(*window()) * (width() * height() <= SmallArea ? 2 : 1);
    const auto pixels = [density](double side) { return qRound(std::clamp(side * density, 1.0, MaxPixelsPerSide)); };
    return {pixels(area.width()), pixels(area.height())};
}

QImage Painted::Blank(const QSize& pixels, bool opaque)
{
    QImage image(pixels, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // Clear is all zeros, and white all ones. The image's own fill hands large images to other threads and waits.
    if (!image.isNull())
        std::memset(image.bits(), opaque ? 0xff : 0, image.sizeInBytes());
    return image;
}

QImage Painted::Paint(const QString& key, const Painting& painting, bool opaque) const
{
    const QSize pixels = PixelSize();
    const QString cacheKey =
        key + QString::asprintf("|%g|%g|%d|%d", width(), height(), pixels.width(), pixels.height());
    if (QPixmap cached; !key.isEmpty() && QPixmapCache::find(cacheKey, &cached))
        return cached.toImage();

    QImage image = Blank(pixels, opaque);
    if (image.isNull())
        return image;
    const QRectF area = PaintedArea();
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    painting(painter);
    painter.end();
    if (!key.isEmpty() && !isResizing)
        QPixmapCache::insert(cacheKey, QPixmap::fromImage(image, Qt::NoFormatConversion));
    return image;
}

void Painted::Refresh()
{
    stale = true;
    update();
}

void Painted::OnWindowResized()
{
    if (window() && PixelSize() != shownPixels)
        Painted::Refresh();
}

void Painted::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Painted::Refresh();
}

void Painted::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        connect(data.window, &QWindow::widthChanged, this, &Painted::OnWindowResized, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &Painted::OnWindowResized, Qt::UniqueConnection);
    } else if (change == ItemDevicePixelRatioHasChanged) {
        OnWindowResized();
    } else if (change == ItemVisibleHasChanged && data.boolValue) {
        update();
    }
}

QSGNode* Painted::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (!isVisible() || (node && !stale))
        return node;
    stale = false;
    // Or every frame of the resizing would fill the cache with a picture that nothing shows again.
    isResizing = !shownPixels.isEmpty() && shownPixels != PixelSize();
    shownPixels = PixelSize();
    const QImage image = size().isEmpty() ? QImage() : Render();
    if (image.isNull()) {
        delete node;
        return nullptr;
    }
    auto* imageNode = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    imageNode->setOwnsTexture(true);
    imageNode->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    imageNode->setFiltering(QSGTexture::Linear);
    // Multisampling reads a little beyond the edge, where the atlas holds other pictures.
    const double inset = imageNode->texture()->isAtlasTexture() ? 0.5 : 0;
    imageNode->setSourceRect(QRectF(image.rect()).adjusted(inset, inset, -inset, -inset));
    imageNode->setRect(PaintedArea());
    return imageNode;
}

} // namespace ostrel
