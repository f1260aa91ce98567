import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Ludo

KDO_PlayerSeat {
    id: seat

    property alias mirrored: face.mirrored
    property alias dark: face.dark
    property bool atTop: false
    readonly property alias diceTray: face.diceTray

    card: face
    scoreBlock: score
    scoreText: points
    scoreChangeText: change
    scoreChangeAnimationParent: changeBadge
    messageImage: messageBubble
    messageText: message
    showEmojiImage: emojiBubble
    emojiText: emoji
    width: face.width
    height: face.height

    SeatCard {
        id: face

        Surface {
            id: score

            x: face.scoreArea.x
            y: face.scoreArea.y
            width: face.scoreArea.width
            height: face.scoreArea.height
            radius: 18
            color: Theme.ground
            edgeWidth: 4
            edgeColor: face.color
            visible: false

            Label { id: points; anchors.fill: parent; text: "0"; align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight }

            Rectangle {
                id: changeBadge

                anchors.horizontalCenter: parent.horizontalCenter
                y: -height
                width: change.implicitWidth + Theme.gapSmall
                height: 36
                radius: 12
                color: "#07031A"
                border { width: 2; color: change.color }
                visible: false
                transformOrigin: Item.Bottom

                Label { id: change; anchors.fill: parent; align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontSmall }
            }
        }
    }

    ChatBubble {
        id: emojiBubble

        x: face.fromEdge(6, width)
        width: 156
        height: 156
        radius: 60
        below: seat.atTop

        Label {
            id: emoji

            anchors.fill: parent
            align: Qt.AlignCenter
            fontSize: Theme.fontHuge

            SequentialAnimation on rotation {
                running: emojiBubble.visible
                loops: Animation.Infinite

                NumberAnimation { from: -14; to: 14; duration: 300; easing.type: Easing.InOutSine }
                NumberAnimation { from: 14; to: -14; duration: 300; easing.type: Easing.InOutSine }
            }
        }
    }

    ChatBubble {
        id: messageBubble

        x: face.fromEdge(emojiBubble.visible ? 174 : 6, width)
        width: message.width + 2 * Theme.gapLarge
        height: message.height + 2 * Theme.gap
        below: seat.atTop
        tailX: seat.mirrored ? width - 60 : 60

        Label {
            id: message

            anchors.centerIn: parent
            width: Math.max(Theme.margin, Math.min(implicitWidth, 420))
            bold: true
            color: Theme.groundLight
        }
    }
}
