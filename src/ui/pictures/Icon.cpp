#include "ui/pictures/Icon.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace ostrel {
namespace {

constexpr QSizeF FlagShape(4, 3);

/// The shapes of one icon of the sheet; empty when there is no such icon.
QString Shapes(const QString& name)
{
    static const QByteArray sheet = [] {
        QFile file(":/ui/icons/sprite.svg");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const qsizetype symbol = sheet.indexOf("<symbol id=\"" + name.toUtf8() + '"');
    if (symbol < 0)
        return {};
    const qsizetype start = sheet.indexOf('>', symbol) + 1;
    const QString shapes = QString::fromUtf8(sheet.mid(start, sheet.indexOf("</symbol>", start) - start));
    // An icon's older name only points to it.
    return shapes.contains("<use ") ? Shapes(shapes.section(u'#', 1).section(u'"', 0, 0)) : shapes;
}

QRectF Centred(const QSizeF& shape, const QRectF& room)
{
    QRectF rect({}, shape.scaled(room.size(), Qt::KeepAspectRatio));
    rect.moveCenter(room.center());
    return rect;
}

} // namespace

Icon::Icon(QQuickItem* parent)
    : Painted(parent)
{
    Icon::Refresh();
}

void Icon::Refresh()
{
    setImplicitSize(country.isEmpty() ? side : side * FlagShape.width() / FlagShape.height(), side);
    Painted::Refresh();
}

QImage Icon::Render()
{
    if (!country.isEmpty())
        return Paint("flag|" + country, [this](QPainter& painter) { PaintFlag(painter); });
    if (name.isEmpty())
        return {};
    return Paint(QString::asprintf("icon|%x|%x|%g|", color.rgba(), fillColor.rgba(), weight) + name,
                 [this](QPainter& painter) { PaintGlyph(painter, name); });
}

void Icon::PaintGlyph(QPainter& painter, const QString& glyph) const
{
    const QString shapes = Shapes(glyph);
    if (shapes.isEmpty())
        qmlWarning(this) << "There is no icon named " << glyph;
    const QString svg =
        QString(R"(<svg viewBox="0 0 24 24"><g color="%1" stroke="%1" stroke-opacity="%2" fill="%3" )"
                R"(fill-opacity="%4" stroke-width="%5" stroke-linecap="round" stroke-linejoin="round">)")
            .arg(color.name(), QString::number(color.alphaF()), fillColor.name(), QString::number(fillColor.alphaF()),
                 QString::number(weight));
    QSvgRenderer((svg + shapes + "</g></svg>").toUtf8()).render(&painter, Centred({1, 1}, boundingRect()));
}

void Icon::PaintFlag(QPainter& painter) const
{
    static const QRegularExpression twoLetters(R"(\A[A-Za-z]{2}\z)");
    const QString file = ":/ui/flags/" + country.toLower() + ".svg";
    if (!country.contains(twoLetters) || !QFile::exists(file))
        return PaintGlyph(painter, "globe");
    const QRectF rect = Centred(FlagShape, boundingRect());
    QPainterPath outline;
    outline.addRoundedRect(rect, rect.height() / 6, rect.height() / 6);
    painter.setClipPath(outline);
    QSvgRenderer(file).render(&painter, rect);
}

} // namespace ostrel
