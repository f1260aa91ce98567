import QtQuick
import Ostrel.Ui

// Makes whatever it holds (a tile, a row, a banner) a button. Give it a size and an `Accessible.name`.
ButtonBase {
    id: area

    property real pressedScale: 0.97
    property real disabledOpacity: 0.5
    property real radius: Theme.radius
    default property alias content: face.data

    implicitWidth: Theme.target
    implicitHeight: Theme.target
    Accessible.role: Accessible.Button

    Item {
        id: face

        anchors.fill: parent
        scale: area.pressed ? area.pressedScale : 1
        opacity: area.interactable && !area.busy ? 1 : area.disabledOpacity

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
    }

    // Kept once built, as a button's is.
    Loader {
        property bool kept: false

        anchors.centerIn: parent
        active: area.busy || kept
        visible: area.busy
        onLoaded: kept = true
        sourceComponent: Spinner {}
    }

    FocusRing { radius: area.radius }
}
