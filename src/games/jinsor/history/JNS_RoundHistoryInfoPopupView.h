#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::jinsor {

/// A slot of the round info popup: a player and the seed that they gave.
class JNS_RoundHistoryInfoPlayerView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, avatarImage)
    SCENE_REF(ostrel::Label, nameText)
    SCENE_REF(ostrel::Label, seedText)

public:
    using QQuickItem::QQuickItem;
};

/// The round's number, time, crash, server seed and the players with their seeds.
class JNS_RoundHistoryInfoPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Label, roundNumberText)
    SCENE_REF(ostrel::Label, crashValueText)
    SCENE_REF(ostrel::Label, timeText)
    SCENE_REF(ostrel::Label, serverSeedText)
    SCENE_REF(QQuickItem, roundNumberRect)
    SCENE_REF(QQuickItem, crashValueRect)
    SCENE_REF(QQuickItem, timeRect)
    SCENE_LIST(ostrel::jinsor::JNS_RoundHistoryInfoPlayerView, players)

public:
    using MVK_PanelView::MVK_PanelView;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopListening(closeButton->Clicked); }
};

} // namespace ostrel::jinsor
