/*
 * Declares a popup that takes its banner from the panel's request and leaves the closing to
 * whoever listens to its signal.
 */
#pragma once

#include "core/config/MVK_Assets.h"
#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

namespace ostrel::shell {

/// One promotional picture, which leads to its link.
class OSG_BannerPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, bannerButton)
    SCENE_REF(Picture, bannerImage)

public:
    Signal<> OnCloseButtonClicked;

protected:
    void OnStart() override;

private:
    void BannerLoaded(const QImage& texture, const QString& bannerName);
    void OnClickCloseButton();
    void OnClickBannerButton();

    // Stays empty if the request is not an MVK_BannerPopupVo; a click on the picture then only
    // closes.
    std::optional<MVK_Banner> banner;
};

} // namespace ostrel::shell
