#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/text/Label.h"

namespace ostrel::shell {

/// Lies over everything while the player is signed in, unseen until a connection is lost.
class OSG_BlockerScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, blockerObject)
    SCENE_REF(Label, blockerText)
};

} // namespace ostrel::shell
