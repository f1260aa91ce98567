import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.MegaTournament

MT_PlayerSeat {
    id: seat

    property alias dark: face.dark
    readonly property alias diceTray: face.diceTray

    card: face
    scoreBlock: board
    totalScoreText: total
    scoreChangeText: change
    scoreChangeAnimationParent: notice
    width: face.width
    height: face.height

    SeatCard {
        id: face

        Surface {
            id: board

            x: face.scoreArea.x
            y: face.scoreArea.y
            width: face.scoreArea.width
            height: face.scoreArea.height
            radius: 18
            color: Theme.ground
            edgeWidth: 4
            edgeColor: MT_Look.accent
            visible: false

            Label { id: total; objectName: "totalScoreText"; anchors.fill: parent; align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight }

            Rectangle {
                id: notice

                anchors.horizontalCenter: parent.horizontalCenter
                // Above the card, clear of the lives.
                y: -face.scoreArea.y - height - Theme.gapSmall
                width: change.implicitWidth + Theme.gap
                height: 48
                radius: 14
                color: "#07031A"
                border { width: 2; color: Theme.green }
                visible: false
                transformOrigin: Item.Bottom

                // {0} the move's points, {1} its bonus.
                Label { id: change; anchors.fill: parent; text: "+{0}{1}"; align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontSmall; color: Theme.green }
            }
        }
    }
}
