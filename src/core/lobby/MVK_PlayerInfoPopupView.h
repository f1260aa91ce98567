/*
 * Declares the scene items of the card and splits its filling into identity, location and figures.
 * OnStart passes the helpers what it finds in the request, so they expect a player that is already
 * there.
 */
#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

namespace ostrel {

// A declaration is enough here, since the helpers take the player by reference.
struct MVK_PlayerInfoVo;

/// The card of a player at a table, opened with an MVK_PlayeInfoPopupVo.
class MVK_PlayerInfoPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, avatarImage)
    SCENE_REF(ostrel::Picture, countryFlagImage)
    SCENE_REF(ostrel::Label, nameText)
    SCENE_REF(ostrel::Label, usernameText)
    SCENE_REF(ostrel::Label, mobileNoText)
    SCENE_REF(ostrel::Label, ipText)
    SCENE_REF(ostrel::Label, countryNameText)
    SCENE_REF(ostrel::Label, rankText)
    SCENE_REF(ostrel::Label, macthesText)
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(QQuickItem, verifiedRect)

public:
    using MVK_PanelView::MVK_PanelView;

protected:
    void OnStart() override;

private:
    void ShowIdentity(const MVK_PlayerInfoVo& player);
    void ShowLocation(const MVK_PlayerInfoVo& player);
    void ShowFigure(Label* label, const QString& captionKey, const QString& figure);
};

} // namespace ostrel
