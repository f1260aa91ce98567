import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// Looks like a field, and opens the choice of state.
TapArea {
    id: area

    readonly property alias value: value

    implicitHeight: well.y + well.height
    disabledOpacity: 0.55
    Layout.fillWidth: true
    Accessible.name: title.plainText

    Caption { id: title; x: Theme.gapSmall; bold: true; key: "EditProfile_506" }
    Well {
        id: well

        y: title.height + Theme.gapSmall
        width: parent.width
        height: 132
        edgeColor: Theme.edge

        Icon { x: Theme.gapLarge; height: parent.height; name: "map-pin"; color: Theme.textMuted }
        Heading { id: value; x: 108; width: mark.x - x; height: parent.height; fitted: true }
        Icon {
            id: mark

            anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            side: 42
            name: area.interactable ? "pencil" : "lock"
            color: Theme.textMuted
        }
    }
}
