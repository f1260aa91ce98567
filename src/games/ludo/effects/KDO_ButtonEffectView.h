#pragma once

#include "games/ludo/effects/KDO_SweepHighlight.h"
#include "platform/scene/SceneObject.h"

namespace ostrel::ludo {

/// Draws the eye to a button: a sweep of light over it, and a wave that spreads from it.
class KDO_ButtonEffectView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(KDO_SweepHighlight, sweepHighlight)
    SCENE_REF(QQuickItem, waveTransform)

public:
    using SceneObject::SceneObject;

    void Play(double seconds);

private:
    Tween wave;
};

} // namespace ostrel::ludo
