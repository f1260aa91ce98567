#pragma once

#include "platform/scene/SceneRef.h"

#include <QColor>
#include <QQuickItem>

namespace ostrel {

/// A template that stands for a built-in panel in another colour, so that a game gets its own dialogs without
/// importing their module. The panel manager opens that panel in its place, under the skin's name.
///
///     // MYO_ConfirmationPopup_Bundle.qml
///     MVK_PanelSkin { panel: "ConfirmationPopup"; accent: "#0E9F6E" }
class MVK_PanelSkin : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a template whose root has an `accent`.
    SCENE_VALUE(QString, panel, {})
    SCENE_VALUE(QColor, accent, {})

public:
    using QQuickItem::QQuickItem;
};

} // namespace ostrel
