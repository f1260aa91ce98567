import QtQuick
import Ostrel.Ui
import Ostrel.SnakesAndLadders

SNL_PawnView {
    id: pawn

    pawnImage: figure
    pawnButton: reach
    pawnCountObject: badge
    pawnCountText: count
    width: 75
    height: 75

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: pawn.width * 0.8
        height: pawn.height * 0.24
        radius: height / 2
        color: "#40000000"
    }

    Picture {
        id: figure

        x: (pawn.width - width) / 2
        y: pawn.height * 1.02 - height
        width: pawn.width * 1.04
        height: width * 1.12
    }

    Rectangle {
        id: badge

        anchors { right: parent.right; top: parent.top; rightMargin: -14; topMargin: -14 }
        width: Math.max(44, count.implicitWidth + 16)
        height: 44
        radius: 22
        color: Theme.highlight
        border { width: 3; color: "#0B3440" }
        visible: false

        Label { id: count; anchors.centerIn: parent; fontSize: Theme.fontSmall; bold: true; color: "#0B3440" }
    }

    TapArea {
        id: reach

        anchors.centerIn: parent
        width: Theme.target
        height: Theme.target
        enabled: false
        Accessible.name: pawn.objectName
    }
}
