import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// A player's picture in a ring, which lies just outside the item. Without a picture it shows a figure.
Picture {
    id: avatar

    property real side: 144
    property color ringColor: Theme.gold

    width: side
    height: side
    radius: width / 2
    fit: Picture.Cover
    color: Theme.cardLight
    Layout.preferredWidth: side
    Layout.preferredHeight: side

    Surface {
        anchors.fill: parent
        anchors.margins: -Math.max(4, Math.round(avatar.width / 22))
        z: -1
        radius: width / 2
        color: Qt.lighter(avatar.ringColor, 1.3)
        colorEnd: Qt.darker(avatar.ringColor, 1.4)
        shadow: 15
    }

    Icon {
        anchors.centerIn: parent
        visible: avatar.empty
        name: "user-round"
        side: avatar.width * 0.6
        color: Theme.textMuted
    }
}
