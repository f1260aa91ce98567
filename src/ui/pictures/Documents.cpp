#include "ui/pictures/Documents.h"

#include <QCache>
#include <QResource>
#include <QSvgRenderer>

#include <memory>

namespace ostrel {
namespace {

/// Kilobytes of source text: about ten avatars. A parsed document takes about eight times its text, and more kept
/// made memory grow over a run of matches.
constexpr int CachedKilobytes = 48;

} // namespace

void DrawSvg(const QString& file, QPainter& painter, const QRectF& bounds)
{
    if (!file.startsWith(u':'))
        return QSvgRenderer(file).render(&painter, bounds);

    static QCache<QString, QSvgRenderer> documents(CachedKilobytes);
    QSvgRenderer* document = documents.object(file);
    if (!document) {
        const auto kilobytes = QResource(file).uncompressedSize() / 1024 + 1;
        // One larger than the whole cache is parsed each time.
        if (kilobytes > documents.maxCost())
            return QSvgRenderer(file).render(&painter, bounds);
        documents.insert(file, std::make_unique<QSvgRenderer>(file).release(), kilobytes);
        document = documents.object(file);
    }
    document->render(&painter, bounds);
}

} // namespace ostrel
