#pragma once

#include "core/header/MVK_HeaderView.h"
#include "core/panels/MVK_ScrollView.h"
#include "ui/pictures/Picture.h"

namespace ostrel {

/// The base of a game's lobby: the header, the logo, the count of players online and the list of tables.
class MVK_LobbyView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::MVK_HeaderView, headerView)
    SCENE_REF(ostrel::Label, onlineCountText)
    /// These two are hidden until they have something to show; the template's layout makes room for them.
    SCENE_REF(QQuickItem, onlineCountObject)
    SCENE_REF(ostrel::Picture, logoImage)

public:
    using MVK_ScrollView::MVK_ScrollView;

    void InitializeUserCount();
    void SetOnlineCount(qint64 onlineCount);
    void SetGameLogoBanner(const QImage& texture);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine RefreshCells();

    Inject<MVK_IPanelModel> panelModel{this};
};

} // namespace ostrel
