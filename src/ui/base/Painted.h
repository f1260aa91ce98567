#pragma once

#include "ui/base/ControlProperty.h"

#include <QImage>
#include <QQuickItem>

#include <functional>

namespace ostrel {

/// An item that is painted once, at the window's resolution, and from then on only moved, scaled and faded. That
/// needs no shader, so it looks the same with every backend.
class Painted : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Painted(QQuickItem* parent = nullptr);
    ~Painted() override;

    /// Paints the pictures of the hidden items in the tree ahead, a few in the quiet end of each frame, so that the
    /// frame that shows them has only to put them up. What changes in the tree while it stays hidden is painted again
    /// the same way. A shown item paints as ever.
    static void PaintAhead(QQuickItem* tree);
    /// Paints this hidden item now as showing it would, unless that is done already. Whether it painted.
    bool PaintNowAhead();

protected:
    using Painting = std::function<void(QPainter&)>;

    /// What to show, as a rule the result of `Paint`; a null image for nothing.
    virtual QImage Render() = 0;
    /// How far the painting reaches beyond the item on each side.
    virtual double Bleed() const { return 0; }
    /// Runs a painting in the item's own coordinates. Items of one size that give the same key share the result; an
    /// item that is being resized, as a bar that fills, keeps none of its sizes. An opaque painting covers all of its
    /// area and has no alpha channel, so that the scene graph draws it before and beneath all that blends.
    QImage Paint(const QString& key, const Painting& painting, bool opaque = false) const;
    virtual void Refresh();
    /// The size of the painting in pixels.
    QSize PixelSize() const;
    /// A clear image to paint on; an opaque one is white.
    static QImage Blank(const QSize& pixels, bool opaque = false);

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    QRectF PaintedArea() const;
    /// `Render`, keeping the cached pictures it took as this item's until the next.
    QImage RenderHeld();
    void OnWindowResized();

    /// Whether the window's painting ahead should look at this item.
    void AskToPaintAhead();

    /// The keys of the cached pictures of the latest rendering, and of the one under way.
    QStringList heldKeys;
    mutable QStringList renderingKeys;
    QSize shownPixels;
    /// Painted while hidden, at that size, for the next showing.
    QImage ahead;
    QSize aheadPixels;
    bool isPaintedAhead = false;
    bool stale = true;
    bool isResizing = false;
};

} // namespace ostrel
