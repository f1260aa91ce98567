#include "ui/base/Painted.h"

#include "platform/routines/Clock.h"
#include "platform/signals/Owner.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <list>
#include <map>

namespace ostrel {
namespace {

constexpr double DesignShortSide = 1080;
constexpr double DesignLongSide = 1920;
constexpr double SmallArea = 300 * 300;
constexpr double MaxPixelsPerSide = 4096;
constexpr int CacheKilobytes = 64 * 1024;
/// A frame is quiet when the main thread did less than this since the last one ended: its events, the frame itself and
/// its drawing.
constexpr double QuietMilliseconds = 3;
/// Painting ahead waits for this many quiet frames in a row, so that it does not fall on a burst of work.
constexpr int QuietFramesBeforePainting = 2;
/// Pictures are painted ahead until this is spent in a frame: at least one.
constexpr double AheadMillisecondsAFrame = 1.5;

/// Pixels to a design unit. The item's own scale is left out, or every animation would repaint it each frame.
double Density(const QQuickWindow& window)
{
    const auto [shortSide, longSide] = std::minmax({window.width(), window.height()});
    const double density = std::min(shortSide / DesignShortSide, longSide / DesignLongSide);
    return std::max(density, 0.25) * window.effectiveDevicePixelRatio();
}

/// The pictures in the pixmap cache that no live item holds, least recently let go first. What an item shows costs
/// nothing more there, but a picture of a panel that has closed, or of a size that is gone, is memory of its own: a
/// few megabytes of them are kept, so that a panel opened again soon finds its pictures.
class UnheldPictures {
public:
    static constexpr qint64 BudgetBytes = 8 * 1024 * 1024;

    static UnheldPictures& Get()
    {
        static UnheldPictures pictures;
        return pictures;
    }

    void Hold(const QString& key)
    {
        if (holders[key]++ > 0)
            return;
        if (const auto found = unheld.find(key); found != unheld.end()) {
            bytes -= found->second.second;
            order.erase(found->second.first);
            unheld.erase(found);
        }
    }

    void LetGo(const QString& key)
    {
        const auto found = holders.find(key);
        if (found == holders.end() || --found.value() > 0)
            return;
        holders.erase(found);
        QPixmap cached;
        if (!QPixmapCache::find(key, &cached))
            return;
        const qint64 size = qint64(cached.width()) * cached.height() * cached.depth() / 8;
        order.push_back(key);
        unheld[key] = {std::prev(order.end()), size};
        bytes += size;
        while (bytes > BudgetBytes && !order.empty()) {
            const QString oldest = order.front();
            bytes -= unheld[oldest].second;
            unheld.erase(oldest);
            order.pop_front();
            QPixmapCache::remove(oldest);
        }
    }

private:
    QHash<QString, int> holders;
    std::list<QString> order;
    std::map<QString, std::pair<std::list<QString>::iterator, qint64>> unheld;
    qint64 bytes = 0;
};

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

/// The trees of a window whose hidden pictures are painted ahead, in the quiet ends of frames.
class AheadPainter : public QObject, public Owner {
public:
    static AheadPainter* Of(QQuickWindow& window)
    {
        return static_cast<AheadPainter*>(window.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly));
    }
    static AheadPainter& Make(QQuickWindow& window)
    {
        AheadPainter* painter = Of(window);
        return painter ? *painter : *new AheadPainter(window);
    }

    void Add(QQuickItem* tree)
    {
        if (!trees.contains(tree))
            trees.append(tree);
        isDue = true;
    }
    /// Something hidden changed: it is looked for once the window has a tree to paint ahead.
    void Due()
    {
        trees.removeIf([](const QPointer<QQuickItem>& tree) { return tree.isNull(); });
        isDue = isDue || !trees.isEmpty();
    }

private:
    static constexpr const char* Name = "paintingAhead";

    explicit AheadPainter(QQuickWindow& window)
        : QObject(&window)
    {
        setObjectName(Name);
        lastEnd = ThreadMilliseconds();
        Listen(Clock::Get().FrameEnding, [this] { OnFrameEnding(); });
        Clock::Get().NeedFramesWhile(GetLifetime(), [this] { return isDue; });
    }

    void OnFrameEnding()
    {
        const double now = ThreadMilliseconds();
        quietFrames = now - lastEnd < QuietMilliseconds ? quietFrames + 1 : 0;
        if (isDue && quietFrames >= QuietFramesBeforePainting)
            isDue = PaintSome(now);
        // The painting is no part of the next frame's work.
        lastEnd = ThreadMilliseconds();
    }

    /// Whether some are left for the next frame.
    bool PaintSome(double start)
    {
        trees.removeIf([](const QPointer<QQuickItem>& tree) { return tree.isNull(); });
        for (const QPointer<QQuickItem>& tree : std::as_const(trees)) {
            QList<QQuickItem*> unseen{tree.data()};
            while (!unseen.isEmpty()) {
                QQuickItem* item = unseen.takeLast();
                auto* painted = qobject_cast<Painted*>(item);
                if (painted && painted->PaintNowAhead() && ThreadMilliseconds() - start > AheadMillisecondsAFrame)
                    return true;
                unseen.append(item->childItems());
            }
        }
        return false;
    }

    QList<QPointer<QQuickItem>> trees;
    double lastEnd = 0;
    int quietFrames = 0;
    bool isDue = false;
};

Painted::Painted(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    if (QPixmapCache::cacheLimit() < CacheKilobytes)
        QPixmapCache::setCacheLimit(CacheKilobytes);
}

Painted::~Painted()
{
    // An item left to the end of the program may outlive the cache.
    if (!QCoreApplication::instance())
        return;
    for (const QString& key : std::as_const(heldKeys))
        UnheldPictures::Get().LetGo(key);
}

QImage Painted::RenderHeld()
{
    renderingKeys.clear();
    QImage image = Render();
    UnheldPictures& pictures = UnheldPictures::Get();
    for (const QString& key : std::as_const(renderingKeys))
        pictures.Hold(key);
    for (const QString& key : std::as_const(heldKeys))
        pictures.LetGo(key);
    heldKeys = std::exchange(renderingKeys, {});
    return image;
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

void Painted::PaintAhead(QQuickItem* tree)
{
    if (tree && tree->window())
        AheadPainter::Make(*tree->window()).Add(tree);
}

bool Painted::PaintNowAhead()
{
    if (isVisible() || !window() || !stale || isPaintedAhead || size().isEmpty())
        return false;
    const QSize pixels = PixelSize();
    isResizing = !shownPixels.isEmpty() && shownPixels != pixels;
    ahead = RenderHeld();
    aheadPixels = pixels;
    isPaintedAhead = true;
    return true;
}

void Painted::AskToPaintAhead()
{
    if (isVisible() || !window())
        return;
    if (AheadPainter* painter = AheadPainter::Of(*window()))
        painter->Due();
}

QImage Painted::Paint(const QString& key, const Painting& painting, bool opaque) const
{
    const QSize pixels = PixelSize();
    const QString cacheKey =
        key + QString::asprintf("|%g|%g|%d|%d", width(), height(), pixels.width(), pixels.height());
    if (QPixmap cached; !key.isEmpty() && QPixmapCache::find(cacheKey, &cached)) {
        renderingKeys.append(cacheKey);
        return cached.toImage();
    }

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
    if (!key.isEmpty() && !isResizing
        && QPixmapCache::insert(cacheKey, QPixmap::fromImage(image, Qt::NoFormatConversion)))
        renderingKeys.append(cacheKey);
    return image;
}

void Painted::Refresh()
{
    stale = true;
    isPaintedAhead = false;
    ahead = {};
    update();
    AskToPaintAhead();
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
        if (stale)
            AskToPaintAhead();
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
    const QSize pixels = PixelSize();
    // Or every frame of the resizing would fill the cache with a picture that nothing shows again.
    isResizing = !shownPixels.isEmpty() && shownPixels != pixels;
    shownPixels = pixels;
    const bool isAhead = std::exchange(isPaintedAhead, false) && aheadPixels == pixels;
    const QImage image = isAhead ? std::exchange(ahead, {}) : size().isEmpty() ? QImage() : RenderHeld();
    ahead = {};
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
