#pragma once

#include "platform/scene/SceneObject.h"

namespace ostrel {

/// Covers the same share of its parent as the safe area does of the screen. It places itself, so it takes no anchors.
class MVK_SafeArea : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool conformX MEMBER ConformX)
    Q_PROPERTY(bool conformY MEMBER ConformY)
    Q_PROPERTY(bool logging MEMBER Logging)

public:
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

    using SceneObject::SceneObject;

    void Refresh();

protected:
    void OnCreate() override;
    void OnUpdate(double) override { Refresh(); }

private:
    void ApplySafeArea(QRectF area);
    void FitParent();

    QRectF lastSafeArea;
    /// Also tells the orientation.
    QSizeF lastScreenSize;
    /// Fractions of the parent, with y up.
    QRectF share;
};

} // namespace ostrel
