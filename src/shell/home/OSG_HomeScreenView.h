#pragma once

#include "shell/home/OSG_GameLauncherView.h"

namespace ostrel::shell {

class OSG_HomeScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, onlineCountText)
    SCENE_REF(QQuickItem, onlineCountObject)
    SCENE_REF(ostrel::shell::OSG_GameLauncherView, gameLauncherView)
    /// Parts that seldom change, each drawn from a picture of itself, shadow included. The template gives each the
    /// effect that shows the picture over the part and its shadow's reach.
    SCENE_LIST(QQuickItem, stillParts)
    Q_PROPERTY(double shadowReach READ StillPartsShadowReach CONSTANT)
    /// Whether the screen keeps pictures of its still parts: with the OpenGL scene graph, which draws the whole window
    /// in every frame. The template then draws all of it but the banner strip from one picture while the page rests.
    Q_PROPERTY(bool picturesKept MEMBER picturesKept NOTIFY picturesChanged)
    /// Pixels to a design unit, as the window shows this screen: a picture's size.
    Q_PROPERTY(double pixelsPerUnit MEMBER pixelsPerUnit NOTIFY picturesChanged)

public:
    /// How far a part's shadow reaches beyond it, in design units: the deepest of these parts' shadows, with its drop.
    static constexpr double ShadowReach = 36;

    double StillPartsShadowReach() const { return ShadowReach; }
    void SetOnlineCount();
    /// Ends a failed launch. Unloading the game drops the rest of the link that began it, and replaces this screen.
    void ResetGameLauncher();

Q_SIGNALS:
    void picturesChanged();

protected:
    void OnStart() override;

private:
    void KeepStillPartsAsPictures();

    bool picturesKept = false;
    double pixelsPerUnit = 1;
};

} // namespace ostrel::shell
