#pragma once

#include "games/common/board/rules/PawnColor.h"
#include "platform/scene/SceneRef.h"
#include "platform/signals/Owner.h"

#include <QQuickItem>

namespace ostrel::games {

/// One mark that a moving pawn leaves on a cell it passes: it takes the pawn's colour, then shrinks and fades away.
/// Many are made in a move, so it is a plain item, without a scene object's life.
class PawnTrail : public QQuickItem, public Owner {
    Q_OBJECT
    QML_NAMED_ELEMENT(PawnTrailBase)
    /// Its `color` is set to the pawn's.
    SCENE_REF_AS(QQuickItem, TrailImage, trailImage)

public:
    using QQuickItem::QQuickItem;

    /// The mark goes when it has faded.
    void SetTrailData(PawnColor color, QPointF worldPosition);
};

} // namespace ostrel::games
