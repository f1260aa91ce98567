#include "games/common/board/seat/Die.h"

#include "ui/theme/Theme.h"

#include <QPainter>

namespace ostrel::games {
namespace {

// The cube reaches from -1 to 1 on each axis; y points down and z at the player.
constexpr float Rounding = 0.3F;
/// A face that is turned further away than this would show its pips as smudges.
constexpr float EdgeOn = 0.2F;
constexpr float TumbleDegrees = 900;
constexpr QVector3D Towards{0, 0, 1};
const QColor Lit = Qt::white;
const QColor Shaded(0x9D93C8);
const QColor Pip(0x22144F);
const QColor SinglePip(0xE42035);

/// Opposite faces add up to seven.
QVector3D NormalOf(int face)
{
    static constexpr std::array<QVector3D, 3> axes{{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}};
    return face <= 3 ? axes.at(face - 1) : -axes.at(6 - face);
}

QList<QPointF> PipsOf(int face)
{
    constexpr double reach = 0.46;
    QList<QPointF> pips;
    const auto addPair = [&](double x, double y) { pips << QPointF(x, y) * reach << QPointF(-x, -y) * reach; };
    if (face % 2 == 1)
        pips << QPointF();
    if (face >= 2)
        addPair(1, -1);
    if (face >= 4)
        addPair(1, 1);
    if (face == 6)
        addPair(1, 0);
    return pips;
}

/// A face as it is turned towards the player.
struct Side {
    Side(int face, const QQuaternion& pose)
        : face(face)
    {
        const QVector3D own = NormalOf(face);
        normal = pose * own;
        const QVector3D across = pose * QVector3D(own.z(), own.x(), own.y());
        const QVector3D down = QVector3D::crossProduct(normal, across);
        plane = QTransform(across.x(), across.y(), down.x(), down.y(), normal.x(), normal.y());
    }

    int face;
    QVector3D normal;
    QTransform plane;
};

/// The outline of a rounded cube is that of a smaller one, drawn with a round pen.
void PaintBody(QPainter& painter, const QList<Side>& sides, const QBrush& brush, QPointF offset = {})
{
    painter.setPen(QPen(brush, 2 * Rounding, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(brush);
    const QTransform inner = QTransform::fromScale(1 - Rounding, 1 - Rounding);
    for (const Side& side : sides)
        painter.drawPolygon((side.plane * inner).map(QPolygonF(QRectF(-1, -1, 2, 2))).translated(offset));
    painter.setPen(Qt::NoPen);
}

void PaintSide(QPainter& painter, const Side& side)
{
    const QVector3D light = QVector3D(-0.25F, -0.45F, 1).normalized();
    const double lit = std::clamp(QVector3D::dotProduct(side.normal, light) * 1.15 + 0.08, 0.0, 1.0);
    painter.save();
    painter.setTransform(side.plane, true);
    painter.setBrush(Theme::mix(Shaded, Lit, lit));
    painter.drawRoundedRect(QRectF(-0.84, -0.84, 1.68, 1.68), 0.3, 0.3);
    const double radius = side.face == 1 ? 0.3 : 0.18;
    painter.setBrush(side.face == 1 ? SinglePip : Pip);
    for (QPointF pip : side.normal.z() > EdgeOn ? PipsOf(side.face) : QList<QPointF>())
        painter.drawEllipse(pip, radius, radius);
    painter.restore();
}

} // namespace

double Die::Bleed() const
{
    return width() * 0.2;
}

QQuaternion Die::Pose() const
{
    if (!IsFace(value))
        return QQuaternion::fromEulerAngles(-28, 38, 0) * QQuaternion::fromAxisAndAngle({0, 1, 0}, 180);
    // rotationTo has no one answer for the face that points straight away.
    const QQuaternion faceUp =
        value == 6 ? QQuaternion::fromAxisAndAngle({0, 1, 0}, 180) : QQuaternion::rotationTo(NormalOf(value), Towards);
    const float degrees = float(tumble) * TumbleDegrees;
    return QQuaternion::fromEulerAngles(9, 0, 0) * QQuaternion::fromAxisAndAngle(Towards, degrees / 4)
        * QQuaternion::fromAxisAndAngle({1, 0.7F, 0}, degrees) * faceUp;
}

QImage Die::Render()
{
    return Paint(tumble > 0 ? QString() : QString("die|%1").arg(value), [this](QPainter& painter) {
        const QQuaternion pose = Pose();
        QList<Side> sides;
        for (int face = 1; IsFace(face); ++face) {
            if (const Side side(face, pose); side.normal.z() > 0.01F)
                sides << side;
        }
        // Off its face a cube is wider, and has to fit the same place.
        const double half = width() / 2 * (IsFace(value) ? 1 - 0.2 * std::min(1.0, tumble * 8) : 0.8);
        painter.translate(boundingRect().center());
        painter.scale(half, half);

        QLinearGradient body(-0.6, -1.2, 0.6, 1.2);
        body.setColorAt(0, QColor(0xF4F1FF));
        body.setColorAt(1, QColor(0xB4AADB));
        PaintBody(painter, sides, Pip, {0, 0.09});
        PaintBody(painter, sides, body);
        for (const Side& side : std::as_const(sides))
            PaintSide(painter, side);
    });
}

} // namespace ostrel::games
