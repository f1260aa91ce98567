import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

// A numbered step of a form. Children stand at its right end.
RowLayout {
    property alias number: digit.text
    property alias key: title.key

    spacing: Theme.gap
    Layout.fillHeight: false

    Surface {
        implicitWidth: 60
        implicitHeight: 60
        radius: 30
        color: Theme.gold
        glossy: true

        Label { id: digit; anchors.centerIn: parent; bold: true; color: Theme.inkOn(Theme.gold) }
    }
    Heading { id: title; fitted: true; Layout.fillWidth: true }
}
