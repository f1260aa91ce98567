#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace ostrel {

/// A burst of paper that is shot from the two lower corners and flutters down. Let it fill the panel, as its last
/// child. It takes no input and needs no shader.
class Confetti : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Confetti(QQuickItem* parent = nullptr);

    /// Starts anew when it is playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return flight.IsActive(); }

protected:
    void OnDisable() override { Stop(); }
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    /// Positions and speeds are fractions of the item's size, so that a burst fills any panel.
    struct Piece {
        double delay;
        QPointF origin;
        QPointF reach;
        double fallSpeed;
        double spin;
        double flutter;
        double phase;
        QSizeF size;
    };

    static Piece RandomPiece(bool fromLeft);
    QTransform Pose(const Piece& piece) const;

    std::vector<Piece> pieces;
    Tween flight;
    double time = 0;
};

} // namespace ostrel
