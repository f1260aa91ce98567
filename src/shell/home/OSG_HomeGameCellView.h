/*
 * Declares a game tile that is created empty and filled by Initialize, which must be given a game
 * before the tile has anything to load or open.
 */
#pragma once

#include "core/config/MVK_Game.h"
#include "core/views/MVK_EventView.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

namespace ostrel::shell {

/// One game's tile.
class OSG_HomeGameCellView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, image)
    SCENE_REF(Label, nameText)
    SCENE_REF(Label, tagText)
    SCENE_REF(QQuickItem, tagRect)
    SCENE_REF(Button, gameButton)
    SCENE_REF(QQuickItem, loaderObject)
    SCENE_REF(QQuickItem, bannerObject)

public:
    void Initialize(const MVK_Game& game);
    /// Loads the picture again.
    void Initialize();

protected:
    void OnCreate() override;

private:
    void BannerLoaded(const QImage& texture, const QString& bannerName);
    void LocalizeTexts();
    void OnGameClick();

    MVK_Game gameVo;
    // Empty when the game has no banner with the chosen tag; a click then does nothing.
    std::optional<MVK_Banner> banner;
};

} // namespace ostrel::shell
