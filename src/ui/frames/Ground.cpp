#include "ui/frames/Ground.h"

#include "ui/pictures/Documents.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>
#include <QSGImageNode>

namespace ostrel {

void Ground::SetSource(const QUrl& newSource)
{
    if (source == newSource)
        return;
    source = newSource;
    const QQmlContext* context = qmlContext(this);
    file =
        source.isEmpty() ? QString() : QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(source) : source);
    Refresh();
    Q_EMIT sourceChanged();
}

void Ground::PaintGround(QPainter& painter) const
{
    const QRectF area = boundingRect();
    QLinearGradient light(area.topLeft(), area.bottomLeft());
    light.setColorAt(0, Theme::mix(Theme::GroundLight, accent, 0.28));
    light.setColorAt(0.3, Theme::GroundLight);
    light.setColorAt(1, Theme::Ground);
    painter.fillRect(area, light);
    if (file.isEmpty())
        return;
    // The art covers the ground, cut evenly on the sides that overflow.
    const QSizeF art = QImageReader(file).size();
    if (art.isEmpty())
        return;
    const QSizeF cover = art.scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    DrawSvg(file, painter, QRectF(area.center() - QPointF(cover.width(), cover.height()) / 2, cover));
}

QImage Ground::Render()
{
    const QString key = QString::asprintf("ground|%x|", accent.rgba()) + file;
    // Painted opaque, the picture that is kept is the one shown: a copy in another format would double a
    // full-window picture.
    return Paint(
        key, [this](QPainter& painter) { PaintGround(painter); }, true);
}

QSGNode* Ground::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    // It lies still, pixel on pixel, under the whole window: sampling it smooth would cost every frame for nothing.
    auto* shown = static_cast<QSGImageNode*>(Painted::updatePaintNode(node, data));
    if (shown)
        shown->setFiltering(QSGTexture::Nearest);
    return shown;
}

} // namespace ostrel
