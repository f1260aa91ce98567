import QtQuick
import Ostrel.Ui

// Dims and blocks everything beneath a popup.
InputBlocker {
    property alias color: dim.color
    // Pressed by a tap beside the popup.
    readonly property alias button: outside

    anchors.fill: parent

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.alpha(Qt.darker(Theme.ground, 2), 0.78)
    }

    ButtonBase {
        id: outside

        anchors.fill: parent
        activeFocusOnTab: false
    }
}
