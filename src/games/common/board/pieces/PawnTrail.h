#pragma once

#include "games/common/board/rules/PawnColor.h"
#include "platform/scene/SceneObject.h"

namespace ostrel::games {

/// One mark that a moving pawn leaves on a cell it passes: it takes the pawn's colour, then shrinks and fades away.
class PawnTrail : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PawnTrailBase)
    /// Its `color` is set to the pawn's.
    SCENE_REF_AS(QQuickItem, TrailImage, trailImage)

public:
    using SceneObject::SceneObject;

    /// The mark goes when it has faded.
    void SetTrailData(PawnColor color, QPointF worldPosition);
};

} // namespace ostrel::games
