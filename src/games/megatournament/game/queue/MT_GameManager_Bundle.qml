import QtQuick
import Ostrel.MegaTournament
import Ostrel.Ui

// The moves left, over the board's top edge, and the notices that fly over the board.
MT_GameManager {
    id: manager

    moveLeftText: movesLeft
    extraMovesText: extra
    pawnHomeBonusText: homeBonus
    rewardAnimationObject: reward
    anchors.fill: parent

    Item {
        id: frame

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 100
        width: 1080
        height: 1720

        Surface {
            x: 1080 - width - 24
            y: 60
            width: 300
            height: 96
            radius: 30
            color: Theme.ground
            edgeWidth: 4
            edgeColor: MT_Look.accent

            Label { id: movesLeft; objectName: "moveLeftText"; anchors.fill: parent; anchors.margins: Theme.gapSmall; align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight }
        }

        Surface {
            id: reward

            anchors.horizontalCenter: parent.horizontalCenter
            y: 700
            width: 560
            height: 140
            radius: 40
            color: MT_Look.accent
            edgeWidth: 5
            edgeColor: Theme.gold
            shadow: 24
            visible: false

            Heading { id: extra; objectName: "extraMovesText"; anchors.fill: parent; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontTitle }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 880
            width: 480
            height: 200
            visible: false

            Surface { anchors.fill: parent; radius: 40; color: Theme.ground; edgeWidth: 5; edgeColor: Theme.gold; shadow: 24 }
            Heading { id: homeBonus; objectName: "pawnHomeBonusText"; anchors.fill: parent; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontTitle; color: Theme.gold }
        }
    }
}
