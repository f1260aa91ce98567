import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

OSG_VerifiedAccountsCellView {
    nameText: name
    ifscText: ifsc
    accountNumberText: number
    upiText: upi
    chosenMark: tick
    selectButton: area

    TapArea {
        id: area
        anchors.fill: parent
        Accessible.name: name.plainText

        Surface { anchors.fill: parent; radius: Theme.radiusSmall + 6; color: Theme.cardLight; edgeWidth: 4; edgeColor: tick.visible ? Theme.success : Theme.edge }
        Icon { id: tick; x: parent.width - width - 18; y: 18; name: "circle-check"; color: Theme.success }
        ColumnLayout {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 30 }
            spacing: 0

            Label { id: name; bold: true; fitted: true; Layout.rightMargin: Theme.margin }
            Caption { id: number; fitted: true; color: Theme.highlight }
            Caption { id: ifsc; fitted: true }
            Caption { id: upi; fitted: true; color: Theme.highlight }
        }
    }
}
