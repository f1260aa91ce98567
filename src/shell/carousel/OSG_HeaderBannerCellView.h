/*
 * Declares a cell that is given its banner through Initialize, which first clears what the cell
 * showed before.
 */
#pragma once

#include "core/config/MVK_Assets.h"
#include "core/views/MVK_CellView.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

namespace ostrel::shell {

class OSG_HeaderBannerCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, image)
    SCENE_REF(Label, text)
    SCENE_REF(Button, button)
    SCENE_REF(QQuickItem, loaderObject)
    SCENE_REF(QQuickItem, bannerObject)

public:
    void Initialize(const MVK_Banner& newBanner);

protected:
    void OnCreate() override;

private:
    void Reset();
    void BannerLoaded(const QImage& texture, const QString& bannerName);
    void OnGameClick();

    // A copy of its own, which the delayed load, the name check and the click read later.
    MVK_Banner banner;
};

} // namespace ostrel::shell
