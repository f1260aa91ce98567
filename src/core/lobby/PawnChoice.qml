import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui

PawnToggle {
    id: choice

    property alias source: pawn.source
    property alias key: caption.key

    pawnButton: tap
    pawnObj: mark
    pawnTransform: pawn

    implicitHeight: 336
    Layout.fillWidth: true

    TapArea {
        id: tap

        anchors.fill: parent
        Accessible.name: caption.plainText

        Well { anchors.fill: parent; radius: Theme.radius; edgeColor: Theme.cardLight }

        Surface {
            id: mark

            anchors.fill: parent
            color: Theme.cardLight
            edgeWidth: 6
            edgeColor: Theme.gold
            shadow: 30
            shadowColor: Theme.alpha(Theme.gold, 0.5)

            Surface {
                x: parent.width - 48
                y: -12
                width: 60
                height: 60
                color: Theme.gold
                glossy: true

                Icon { anchors.centerIn: parent; name: "check"; side: 42; weight: 3.6; color: Theme.inkOn(Theme.gold) }
            }
        }

        Picture { id: pawn; y: 60; anchors.horizontalCenter: parent.horizontalCenter; width: 132; height: 168 }
        Label { id: caption; y: 258; width: parent.width; height: 60; align: Qt.AlignCenter; fitted: true; bold: true }
    }
}
