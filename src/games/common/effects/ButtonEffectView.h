#pragma once

#include "games/common/effects/SweepHighlight.h"
#include "platform/scene/SceneObject.h"

namespace ostrel::games {

/// Draws the eye to a button: a sweep of light over it, and a wave that spreads from it.
class ButtonEffectView : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonEffectBase)
    SCENE_REF(SweepHighlight, sweepHighlight)
    SCENE_REF(QQuickItem, waveTransform)

public:
    using SceneObject::SceneObject;

    void Play(double seconds);

private:
    Tween wave;
};

} // namespace ostrel::games
