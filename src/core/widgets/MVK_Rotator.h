#pragma once

#include "platform/scene/SceneObject.h"

#include <QVector3D>

namespace ostrel {

/// Keeps its parent turning. `setEnabled(false)`, or hiding either of them, puts the parent back at rest.
class MVK_Rotator : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// Degrees a second around the parent's own axes; a positive z is anticlockwise.
    SCENE_VALUE(QVector3D, rotationVector, {})

public:
    explicit MVK_Rotator(QQuickItem* parent = nullptr);

protected:
    void OnCreate() override { SetUpdating(true); }
    void OnUpdate(double deltaTime) override;
    void OnDisable() override { Rest(); }

private:
    void Rest();
};

} // namespace ostrel
