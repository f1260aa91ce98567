import QtQuick
import Ostrel.Ui

// An arrow that nudges towards what lies to its left.
Item {
    id: hint

    width: 132
    height: 108

    Picture {
        width: 108
        height: 108
        source: Qt.resolvedUrl("art/arrow.svg")

        SequentialAnimation on x {
            running: hint.visible
            loops: Animation.Infinite

            NumberAnimation { from: 30; to: 0; duration: 380; easing.type: Easing.InQuad }
            NumberAnimation { from: 0; to: 30; duration: 380; easing.type: Easing.OutQuad }
        }
    }
}
