#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/text/Label.h"

namespace ostrel {

/// The stacked layers in which screens and popups lie.
class MVK_PanelManagerView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, versionText)
    SCENE_LIST(QQuickItem, transformLayers)

public:
    const QList<Ref<QQuickItem>>& Layers() const { return transformLayers; }
    void SetLandscape(bool isLandscape);
    void SetVersion();

protected:
    void OnEnable() override;
};

} // namespace ostrel
