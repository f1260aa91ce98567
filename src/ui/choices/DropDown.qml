import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

DropDownBase {
    id: dropDown

    property real fontSize: Theme.fontBody
    // The open list is never narrower than this.
    property real listWidth: 660

    implicitWidth: 600
    implicitHeight: 132
    opacity: interactable ? 1 : 0.55
    Layout.fillWidth: parent instanceof ColumnLayout
    Accessible.role: Accessible.ComboBox
    Accessible.name: face.label.plainText

    Well {
        anchors.fill: parent
        edgeColor: dropDown.open || dropDown.pressed || dropDown.activeFocus ? Theme.highlight : Theme.edge
    }

    OptionFace {
        id: face

        x: 30
        width: arrow.x - x - 6
        height: parent.height
        option: dropDown.caption
        label.bold: true
        label.fontSize: dropDown.fontSize
    }

    Icon {
        id: arrow

        x: parent.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: dropDown.open ? "chevron-up" : "chevron-down"
        side: 48
        color: Theme.highlight
    }

    Loader {
        active: dropDown.open
        sourceComponent: DropDownList { owner: dropDown }
        onLoaded: item.present()
    }
}
