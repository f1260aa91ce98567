/*
 * Paints the board as one image, in a light or a dark look. Render fills the ground with the seam
 * colour, then has QuarterPainter paint the same bottom left quarter four times, turning the
 * painter by 90 degrees and changing the colour in between. The quarter takes its cell ids and
 * centres from BoardRules, as PL1 sees them. Later shapes cover earlier ones, so the order of
 * painting matters.
 */
#include "games/common/board/BoardPicture.h"

#include "games/common/board/rules/BoardRules.h"
#include "games/common/board/rules/PawnColor.h"
#include "ui/theme/Theme.h"

#include <QPainter>

namespace ostrel::games {
namespace {

using namespace BoardRules;

// Left free on every side of a tile, so the seam colour shows 4 wide between two neighbours.
constexpr double Gap = 2;
const QString StarCell = "9";
const QString EntryCell = "51";

struct Look {
    QColor seams;
    QColor tile;
    QColor tileEdge;
    QColor yard;
    QColor mark;
    /// How much deeper than by day the players' colours are.
    double depth;
};

// QColor takes a plain number as opaque RGB, so no alpha is written.
const Look LightLook{0x9488C9, 0xFFFFFF, 0xF0EDFC, 0xFFFDF6, 0xA79BD9, 0};
const Look DarkLook{0x0B0722, 0x463E86, 0x352E6B, 0x1B1640, 0x9C91E3, 0.27};

/// Towards the colour multiplied by itself, which keeps it rich where black would turn yellow to mud.
QColor Deeper(const QColor& color, double share)
{
    // Channels run from 0 to 1: a full one stays 1, while 0.5 falls to 0.25.
    const auto squared = [](float part) { return part * part; };
    return Theme::mix(color, QColor::fromRgbF(squared(color.redF()), squared(color.greenF()), squared(color.blueF())),
                      share);
}

/// Paints the bottom left quarter; the painter's origin is the middle of the board.
class QuarterPainter {
public:
    QuarterPainter(QPainter& painter, const Look& look, const QColor& playerColor)
        : painter(painter)
        , look(look)
        , color(Deeper(playerColor, look.depth).darker(100 + int(30 * look.depth)))
    {
    }

    void Paint()
    {
        const QStringList path = PlayerPath("PL1");
        PaintBase(CentreOf(path.first()));
        // The ring's numbers wrap inside this quarter, so its last cells are painted apart from
        // the low ones.
        for (int cell = 2; cell <= RingLength / PlayerCount - 2; ++cell)
            PaintTile(CentreOf(QString::number(cell)), look.tile, look.tileEdge);
        for (const QString& cellId : {EntryCell, QString::number(RingLength)})
            PaintTile(CentreOf(cellId), look.tile, look.tileEdge);
        for (const QString& cellId : path) {
            if (KindOfCell(cellId) != CellKind::HomeColumn)
                continue;
            PaintTile(CentreOf(cellId), Lighter(0.15), Deeper(color, 0.3));
            PaintChevron(CentreOf(cellId), Theme::alpha(Qt::white, 0.4));
        }
        // The marks come after the tiles, which would otherwise cover them.
        PaintStart(CentreOf(StartCell("PL1")));
        PaintStar(CentreOf(StarCell), 26, look.mark);
        PaintChevron(CentreOf(EntryCell), color);
        PaintTriangle();
    }

private:
    // The rules count y upwards and the painter downwards.
    static QPointF Flipped(QPointF point) { return {point.x(), -point.y()}; }
    static QPointF CentreOf(const QString& cellId) { return Flipped(CellCentre(cellId).value()); }
    static QRectF Square(QPointF centre, double side)
    {
        return {centre.x() - side / 2, centre.y() - side / 2, side, side};
    }
    QColor Lighter(double share) const { return Theme::mix(color, Qt::white, share); }

    // Inside the share `core` of the radius the inner colour is flat; from there it runs to the
    // outer one at the edge.
    static QBrush Glow(QPointF centre, double radius, const QColor& inner, const QColor& outer, double core = 0.3)
    {
        QRadialGradient gradient(centre, radius);
        gradient.setStops({{core, inner}, {1, outer}});
        return gradient;
    }

    void PaintPlate(QPointF centre, double side, double radius, const QBrush& brush, const QPen& pen = Qt::NoPen)
    {
        painter.setBrush(brush);
        painter.setPen(pen);
        painter.drawRoundedRect(Square(centre, side), radius, radius);
    }

    void PaintTile(QPointF centre, const QColor& inner, const QColor& outer)
    {
        PaintPlate(centre, CellSide - 2 * Gap, 9, Glow(centre, CellSide * 0.65, inner, outer));
    }

    /// Only rimmed with the colour, or the pawns that begin on it would not stand out.
    void PaintStart(QPointF centre)
    {
        constexpr double rim = 6;
        // A pen is centred on the outline, half of it outside. Taking the rim off the side keeps
        // the start as large as the other tiles.
        PaintPlate(centre, CellSide - 2 * Gap - rim, 7, Theme::mix(look.tile, color, 0.3), QPen(color, rim));
        PaintStar(centre, 22, color);
    }

    void PaintBase(QPointF centre)
    {
        const double side = 6 * CellSide - 2 * Gap;
        PaintPlate(centre, side, 21, Glow(centre, side * 0.72, Lighter(0.1), Deeper(color, 0.75), 0.45));
        PaintPlate(centre, side - 27, 14, Qt::NoBrush, QPen(Theme::alpha(Qt::white, 0.3), 3));
        for (int corner = 0; corner < PawnsPerPlayer; ++corner)
            PaintStar(centre + BaseSpot(corner) * 2.5, 15, Lighter(0.55));

        constexpr double yard = 288;
        PaintPlate(centre, yard + 21, 70, Theme::alpha(Deeper(color, 1).darker(130), 0.6));
        PaintPlate(centre, yard, 60, Glow(centre, yard * 0.68, look.yard, Theme::mix(look.yard, color, 0.22), 0.55));
        for (int index = 0; index < PawnsPerPlayer; ++index) {
            const QPointF spot = centre + BaseSpot(index);
            // A radius of half the side makes the plate a circle.
            PaintPlate(spot, 96, 48,
                       Glow(spot, 48, Theme::mix(look.yard, color, 0.28), Theme::mix(look.yard, color, 0.62), 0.6),
                       QPen(color, 6));
        }
        PaintStar(centre, 18, color);
    }

    void PaintStar(QPointF centre, double radius, const QColor& ink)
    {
        QPolygonF star;
        // Ten points 36 degrees apart, far and near in turn, the first straight up. The round pen
        // adds a twelfth of the radius, so the tips end at about 0.98 of it.
        for (int point = 0; point < 10; ++point)
            star << centre + QLineF::fromPolar(radius * (point % 2 == 0 ? 0.9 : 0.42), 90 + 36 * point).p2();
        painter.setBrush(ink);
        painter.setPen(QPen(ink, radius / 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolygon(star);
    }

    void PaintChevron(QPointF centre, const QColor& ink)
    {
        painter.setPen(QPen(ink, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({centre + QPointF(-15, 8), centre + QPointF(0, -8), centre + QPointF(15, 8)}));
    }

    void PaintTriangle()
    {
        // Half the width of the three-cell middle, less the gap. The tip lies near the board's
        // centre and the broad side faces down, so the four turns fill the square with a seam
        // along each diagonal.
        constexpr double reach = 1.5 * CellSide - Gap;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Glow({}, reach * 1.4, Lighter(0.45), Deeper(color, 0.6), 0.1));
        painter.drawPolygon(QPolygonF({{0, Gap}, {reach - Gap, reach}, {Gap - reach, reach}}));
    }

    QPainter& painter;
    const Look& look;
    QColor color;
};

} // namespace

QImage BoardPicture::Render()
{
    // The look is part of the key, so the light and the dark picture do not share one.
    return Paint(QString("board|%1").arg(dark), [this](QPainter& painter) {
        const Look& look = dark ? DarkLook : LightLook;
        painter.setBrush(look.seams);
        painter.drawRoundedRect(boundingRect(), 23, 23);
        // Moves the origin to the middle first, as rotate turns about the origin.
        painter.translate(boundingRect().center());
        // The turns go clockwise from the bottom left, so the order here puts red top left, yellow
        // top right and green bottom right.
        for (const PawnColor color : {PawnColor::Blue, PawnColor::Red, PawnColor::Yellow, PawnColor::Green}) {
            QuarterPainter(painter, look, SeatColorOf(color)).Paint();
            painter.rotate(90);
        }
    });
}

} // namespace ostrel::games
