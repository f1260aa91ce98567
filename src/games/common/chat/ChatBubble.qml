import QtQuick
import Ostrel.Ui

// Pops up beside a seat, with its tail towards it.
Surface {
    id: bubble

    property bool below: false
    property real tailX: width / 2
    /// Off where the bubble's owner scales it itself.
    property bool popsIn: true

    y: below ? parent.height + Theme.gap : -height - Theme.gap
    color: "white"
    colorEnd: "#ECE8FA"
    edgeWidth: 4
    edgeColor: Theme.groundLight
    shadow: 18
    visible: false
    transformOrigin: below ? Item.Top : Item.Bottom

    NumberAnimation on scale { from: 0.3; to: 1; duration: 240; easing.type: Easing.OutBack; running: bubble.visible && bubble.popsIn }

    Rectangle {
        x: bubble.tailX - width / 2
        y: (bubble.below ? 3 : bubble.height - 3) - height / 2
        width: 30
        height: 30
        rotation: 45
        antialiasing: true
        color: bubble.below ? bubble.color : bubble.colorEnd
    }
}
