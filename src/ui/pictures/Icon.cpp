/*
 * Paints a line icon or a flag into an image. `Refresh` sets the implicit size, and `Render`
 * chooses: a set country wins over the name, and with neither there is no image. Glyphs are SVG
 * fragments cut from one sheet, which is read and indexed on first use and then kept. A country
 * without a flag takes the glyph path too, as a globe.
 */
#include "ui/pictures/Icon.h"

#include "ui/pictures/Documents.h"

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
    // The sheet holds thousands of icons, so each is found once through an index of where they lie.
    static const QByteArray sheet = [] {
        QFile file(":/ui/icons/sprite.svg");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The index holds views into `sheet`, not copies, so the sheet must be read first and never
    // change.
    static const QHash<QByteArrayView, QByteArrayView> symbols = [] {
        static constexpr QByteArrayView opening = "<symbol id=\"";
        QHash<QByteArrayView, QByteArrayView> found;
        for (qsizetype at = sheet.indexOf(opening); at >= 0; at = sheet.indexOf(opening, at)) {
            at += opening.size();
            const qsizetype nameEnd = sheet.indexOf('"', at);
            // A missing '>' gives -1 + 1 = 0, hence the test for `start <= 0` below. The symbols
            // found before a break stay usable.
            const qsizetype start = sheet.indexOf('>', nameEnd) + 1;
            const qsizetype end = sheet.indexOf("</symbol>", start);
            if (nameEnd < 0 || start <= 0 || end < 0)
                break;
            found.insert(QByteArrayView(sheet).sliced(at, nameEnd - at),
                         QByteArrayView(sheet).sliced(start, end - start));
            at = end;
        }
        return found;
    }();
    // An unknown name gives an empty string. From a reference such as href="#wallet", the text
    // between '#' and the next quote is looked up in turn.
    const QString shapes = QString::fromUtf8(symbols.value(name.toUtf8()));
    // An icon's older name only points to it.
    return shapes.contains("<use ") ? Shapes(shapes.section(u'#', 1).section(u'"', 0, 0)) : shapes;
}

// A 4 by 3 shape in a room of 54 by 54 becomes 54 by 40.5, with 6.75 left free above and below.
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
    // `name()` leaves out the alpha, so opacities are given apart: a transparent fill is #000000
    // at opacity 0. The shapes are added after `arg`, so a percent sign in them is not taken for a
    // placeholder.
    const QString svg =
        QString(R"(<svg viewBox="0 0 24 24"><g color="%1" stroke="%1" stroke-opacity="%2" fill="%3" )"
                R"(fill-opacity="%4" stroke-width="%5" stroke-linecap="round" stroke-linejoin="round">)")
            .arg(color.name(), QString::number(color.alphaF()), fillColor.name(), QString::number(fillColor.alphaF()),
                 QString::number(weight));
    QSvgRenderer((svg + shapes + "</g></svg>").toUtf8()).render(&painter, Centred({1, 1}, boundingRect()));
}

void Icon::PaintFlag(QPainter& painter) const
{
    // The whole string must match, since it becomes part of a path: "GB" leads to gb.svg, "GBR" to
    // the globe.
    static const QRegularExpression twoLetters(R"(\A[A-Za-z]{2}\z)");
    const QString file = ":/ui/flags/" + country.toLower() + ".svg";
    if (!country.contains(twoLetters) || !QFile::exists(file))
        return PaintGlyph(painter, "globe");
    const QRectF rect = Centred(FlagShape, boundingRect());
    QPainterPath outline;
    outline.addRoundedRect(rect, rect.height() / 6, rect.height() / 6);
    painter.setClipPath(outline);
    DrawSvg(file, painter, rect);
}

} // namespace ostrel
