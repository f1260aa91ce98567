#pragma once

#include "shell/home/OSG_GameLauncherView.h"

namespace ostrel::shell {

class OSG_HomeScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, onlineCountText)
    SCENE_REF(QQuickItem, onlineCountObject)
    SCENE_REF(ostrel::shell::OSG_GameLauncherView, gameLauncherView)

public:
    void SetOnlineCount();
    /// Ends a failed launch. Unloading the game drops the rest of the link that began it, and replaces this screen.
    void ResetGameLauncher();

protected:
    void OnStart() override;
};

} // namespace ostrel::shell
