#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel::jinsor {

/// The way into the round screen: a waiting screen while the configuration, the profile and the connection come.
class JNS_LobbyScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, backButton)

public:
    using MVK_PanelView::MVK_PanelView;

    Signal<> BackClickAction;

protected:
    void OnEnable() override { ListenToClick(backButton->Clicked, BackClickAction); }
    void OnDisable() override { StopListening(backButton->Clicked); }
};

} // namespace ostrel::jinsor
