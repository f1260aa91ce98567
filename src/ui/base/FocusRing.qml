import QtQuick
import Ostrel.Ui

// Shows which control has the keyboard.
Loader {
    property real radius: Theme.radius

    anchors.fill: parent
    anchors.margins: -9
    active: parent.activeFocus
    sourceComponent: Surface {
        color: "transparent"
        radius: parent.radius + 9
        edgeColor: Theme.text
        edgeWidth: 4
    }
}
