import QtQuick
import Ostrel.Ui
import Ostrel.Games

// Says what the player is to do, and shows only in their own turn.
Surface {
    id: banner

    property int prompt: BoardInput.None

    height: 96
    radius: height / 2
    color: Theme.gold
    glossy: true
    edgeWidth: 3
    shadow: 27
    shadowColor: Theme.alpha(Theme.gold, 0.6)
    visible: prompt !== BoardInput.None

    NumberAnimation on scale { from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack; running: banner.visible }

    Label {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        key: banner.prompt === BoardInput.Move ? "Board_503" : "Board_502"
        align: Qt.AlignCenter
        fitted: true
        bold: true
        color: Theme.inkOn(banner.color)
    }
}
