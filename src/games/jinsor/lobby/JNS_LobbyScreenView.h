#pragma once

#include "core/panels/MVK_PanelView.h"

namespace ostrel::jinsor {

/// The way into the round screen: a waiting screen while the configuration, the profile and the connection come.
class JNS_LobbyScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MVK_PanelView::MVK_PanelView;
};

} // namespace ostrel::jinsor
