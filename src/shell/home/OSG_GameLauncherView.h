#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/choices/Slider.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel {
struct MVK_DownloadProgressVo;
}

namespace ostrel::shell {

/// The card that covers the home screen while a game's bundle is fetched.
class OSG_GameLauncherView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, gameNameText)
    SCENE_REF(Label, infoText)
    SCENE_REF(Label, progressText)
    SCENE_REF(Label, dataText)
    /// The whole card, in the game's colour.
    SCENE_REF(Picture, backgroundImage)
    SCENE_REF(Picture, glowImage)
    SCENE_REF(Picture, gameLogoImage)
    SCENE_REF(ProgressBar, progressBar)
    SCENE_REF(QQuickItem, loaderRect)

public:
    /// An empty identifier hides the card.
    void LoadGame(const QString& gameId);

protected:
    void OnCreate() override;

private:
    void LoadLogo(const QString& gameId);
    void OnBannerLoaded(const QImage& texture, const QString& bannerName);
    void OnBundleDownloading(const MVK_DownloadProgressVo& progress);

    QString logoName;
};

} // namespace ostrel::shell
