import QtQuick
import Ostrel.Ui

MarkedToggle {
    id: lever

    markAtEnd: true
    mark.width: 132
    mark.height: 72

    Well { anchors.fill: parent; radius: lever.markRadius }

    Surface {
        anchors.fill: parent
        color: Qt.darker(Theme.green, 1.3)
        colorEnd: Theme.green
        opacity: lever.isOn ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }
    }

    Knob {
        x: lever.isOn ? 67 : 7
        y: 7
        width: 58

        Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
    }
}
