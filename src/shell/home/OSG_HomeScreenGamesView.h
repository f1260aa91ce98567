#pragma once

#include "core/config/MVK_Game.h"
#include "core/panels/MVK_PanelView.h"

#include <QQmlComponent>

namespace ostrel::shell {

/// The tiles of the games of the player's country: the popular ones, and the others.
class OSG_HomeScreenGamesView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, popularGamesRect)
    SCENE_REF(QQuickItem, otherGamesRect)
    SCENE_REF(QQuickItem, popularGameHeader)
    SCENE_REF(QQuickItem, otherGameHeader)
    SCENE_REF(QQmlComponent, popularGameCell)
    SCENE_REF(QQmlComponent, otherGameCell)
    SCENE_REF(QQuickItem, noGamesObject)

protected:
    void OnStart() override { SetData(); }

private:
    void SetData();
    static void AddGroup(const QList<MVK_Game>& games, QQuickItem* header, QQmlComponent* cell, QQuickItem* parent);
};

} // namespace ostrel::shell
