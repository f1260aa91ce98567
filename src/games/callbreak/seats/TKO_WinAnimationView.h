#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "ui/pictures/Picture.h"

namespace ostrel::callbreak {

/// A winner's seat at the end of the game: a ring of stars fills in pairs, a crown drops in, a sun-ray shows. It is
/// left showing the crown and the ray until the seat is reset.
class TKO_WinAnimationView : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, layout)
    /// The first half pairs with the second: star i lights with star i + half.
    SCENE_LIST(QQuickItem, stars)
    SCENE_REF(ostrel::Picture, starRing)
    SCENE_REF(QQuickItem, crown)
    SCENE_REF(QQuickItem, sunray)

public:
    /// The stagger per star by which the crown's drop is timed.
    static constexpr double delay = 0.05;

    using SceneObject::SceneObject;

    void PlayAnimation();
    void Reset();

protected:
    void OnCreate() override { Reset(); }

private:
    Routine StarRoutine();

    Tween animationSequence;
    RoutineHandle starRoutine;
};

} // namespace ostrel::callbreak
