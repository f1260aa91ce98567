import QtQuick
import Ostrel.Ui
import Ostrel.Games

BoardBase {
    id: board

    property alias dark: picture.dark

    boardImage: picture
    cellsHolder: cells
    home: finalHome
    pawnReach: rays
    players: [player1, player2, player3, player4]
    trailHolder: trail
    trailTemplate: PawnTrailBase {
        width: 36
        height: 36
        trailImage: dot

        Rectangle { id: dot; anchors.fill: parent; radius: 18; border { width: 4; color: "white" } }
    }
    width: 1050
    height: 1050

    Surface {
        anchors.fill: parent
        anchors.margins: -12
        anchors.bottomMargin: -21
        radius: 33
        color: board.dark ? "#5A4CB0" : "#FFE58A"
        colorEnd: board.dark ? "#372B80" : "#E8A317"
        lip: 9
        edgeWidth: 2
        shadow: 24
    }

    BoardPicture { id: picture; anchors.fill: parent }
    Picture { anchors.centerIn: parent; width: 66; height: 66; source: Qt.resolvedUrl("art/crown.svg") }

    // The cells and trails take no touch: a touch on the board need not visit each of them.
    Item {
        id: cells

        anchors.fill: parent
        enabled: false

        BaseCell { id: base1; objectName: "B100" }
        BaseCell { id: base2; objectName: "B200" }
        BaseCell { id: base3; objectName: "B300" }
        BaseCell { id: base4; objectName: "B400" }
    }

    FinalHomeCell { id: finalHome; objectName: "Home"; anchors.centerIn: parent; width: 210; height: 210 }

    Item { id: trail; anchors.fill: parent; enabled: false }

    Picture {
        id: rays

        anchors.centerIn: parent
        width: 600
        height: 600
        visible: false
        source: Qt.resolvedUrl("art/rays.svg")

        RotationAnimation on rotation { from: 0; to: 360; duration: 5000; loops: Animation.Infinite; running: rays.visible }
        NumberAnimation on scale { from: 0.2; to: 1; duration: 450; easing.type: Easing.OutBack; running: rays.visible }
    }

    Item {
        anchors.fill: parent

        BoardPlayer { id: player1; playerId: "PL1"; playerBaseHome: base1 }
        BoardPlayer { id: player2; playerId: "PL2"; playerBaseHome: base2 }
        BoardPlayer { id: player3; playerId: "PL3"; playerBaseHome: base3 }
        BoardPlayer { id: player4; playerId: "PL4"; playerBaseHome: base4 }
    }
}
