/*
 * Draws a burst driven by one tween: `Play` makes the pieces, and each step of the tween sets
 * `time` and asks for a repaint. `updatePaintNode` then works out every pose from the piece's
 * fixed random values and `time` alone, so nothing accumulates between frames. `Stop`, which also
 * runs when the flight ends, empties the pieces, and a paint without pieces deletes the nodes.
 */
#include "ui/effects/Confetti.h"

#include "ui/theme/Theme.h"

#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGRectangleNode>

namespace ostrel {
namespace {

constexpr int PieceCount = 160;
constexpr double FlightTime = 4;
constexpr double ShrinkTime = 0.8;
/// The air stops a piece within about a second.
constexpr double Drag = 3.2;
constexpr double SwayUnits = 30;
const std::array Colors{Theme::Highlight, Theme::Green, Theme::Info,  Theme::Red,
                        Theme::Gold,      Theme::Text,  Theme::Danger};

double Between(double low, double high)
{
    return low + QRandomGenerator::global()->bounded(high - low);
}

QSGNode* MakeNodes(QQuickWindow& window)
{
    auto* root = new QSGNode;
    for (int i = 0; i < PieceCount; ++i) {
        QSGRectangleNode* paper = window.createRectangleNode();
        // Two units wide and centred on the origin, so `Pose` scales by half the piece's size and
        // turns it about its middle.
        paper->setRect(-1, -1, 2, 2);
        paper->setColor(Colors[i % Colors.size()]);
        auto* pose = new QSGTransformNode;
        pose->appendChildNode(paper);
        root->appendChildNode(pose);
    }
    return root;
}

} // namespace

Confetti::Confetti(QQuickItem* parent)
    : SceneObject(parent)
{
    setFlag(ItemHasContents);
}

void Confetti::Play()
{
    Stop();
    for (int i = 0; i < PieceCount; ++i)
        pieces.push_back(RandomPiece(i % 2 == 0));
    const auto show = [this](double seconds) {
        time = seconds;
        update();
    };
    // The end value equals the duration and the ease is linear, so the number is the elapsed
    // seconds.
    flight = Tween::Number(this, 0, FlightTime, FlightTime, show).SetEase(Ease::Linear).OnComplete([this] { Stop(); });
}

void Confetti::Stop()
{
    flight.Kill();
    pieces.clear();
    time = 0;
    update();
}

QSGNode* Confetti::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (pieces.empty()) {
        delete node;
        return nullptr;
    }
    QSGNode* root = node ? node : MakeNodes(*window());
    // There are as many pose nodes as pieces, so both are walked in step.
    QSGNode* pose = root->firstChild();
    for (const Piece& piece : pieces) {
        static_cast<QSGTransformNode*>(pose)->setMatrix(QMatrix4x4(Pose(piece)));
        pose = pose->nextSibling();
    }
    return root;
}

Confetti::Piece Confetti::RandomPiece(bool fromLeft)
{
    return {
        .delay = Between(0, 0.35),
        .origin = {fromLeft ? 0.0 : 1.0, 0.8},
        .reach = {Between(0.03, 0.8) * (fromLeft ? 1 : -1), -Between(0.25, 0.95)},
        .fallSpeed = Between(0.12, 0.26),
        .spin = Between(-240, 240),
        .flutter = Between(5, 12),
        .phase = Between(0, 2 * M_PI),
        .size = {Between(20, 34), Between(12, 20)},
    };
}

QTransform Confetti::Pose(const Piece& piece) const
{
    const double age = std::max(time - piece.delay, 0.0);
    // Rises from 0 towards 1: at age 1 it is 1 - exp(-3.2), about 0.96.
    const double thrown = 1 - std::exp(-Drag * age);
    // Falling starts gently and nears a steady speed: at age 1 the drop is about 0.7 of
    // `fallSpeed`, not the whole.
    const QPointF place = piece.origin + piece.reach * thrown + QPointF(0, piece.fallSpeed * (age - thrown / Drag));
    const double beat = piece.phase + piece.flutter * age;
    // Zero until the delay is over, then full size until the last 0.8 seconds; at 3.6 seconds it
    // is half.
    const double shown = age > 0 ? std::min((FlightTime - time) / ShrinkTime, 1.0) : 0;
    const QSizeF half = piece.size * shown / 2;

    QTransform pose;
    pose.translate(place.x() * width() + SwayUnits * thrown * std::sin(beat / 3), place.y() * height());
    pose.rotate(qRadiansToDegrees(piece.phase) + piece.spin * age);
    // The cosine narrows the height to nothing and mirrors it, as if the paper turned over.
    return pose.scale(half.width(), half.height() * std::cos(beat));
}

} // namespace ostrel
