import QtQuick
import Ostrel.Core
import Ostrel.Ui

MVK_PingView {
    infoText: info
    connectedSprite: online
    disconnectedSprite: offline

    implicitWidth: info.x + Math.max(info.implicitWidth, 108) + Theme.gap
    implicitHeight: 96

    Surface { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.alpha(Theme.well, 0.8); edgeWidth: 2 }
    Icon { id: online; x: 18; anchors.verticalCenter: parent.verticalCenter; side: 48; name: "wifi"; color: Theme.success }
    Icon { id: offline; anchors.fill: online; visible: false; name: "wifi-off"; color: Theme.danger }
    Caption { id: info; x: 78; height: parent.height; color: Theme.text }
}
