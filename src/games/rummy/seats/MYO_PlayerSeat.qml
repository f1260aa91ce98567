import QtQuick
import Ostrel.Games
import Ostrel.Ui
import Ostrel.Rummy

// A seat at the table: picture with the turn's ring, name, state, dealer mark and chat bubble. The own seat also
// holds the hand (`hand`) and its score, which the table places where it wants them.
MYO_PlayerSeatView {
    id: seat

    property bool own: false
    // Where the hand's row and its score sit, in the seat's units.
    property point handAt: Qt.point(0, 0)
    property real handScale: 0.8
    // The width the hand may take: it shrinks to fit, so that fourteen cards in six groups stay in sight.
    property real handRoom: 10000

    cardCellParent: hand
    scoreText: score
    scoreFrame: seat.own ? scorePlate : null
    avatar: picture
    nameFrame: namePlate
    nameText: name
    seatReservedPanel: reserved
    stateFrame: statePlate
    stateText: stateLabel
    dealerObject: dealer
    infoButton: info
    turnTimeFillerImage: ring
    turnReamingTimeText: seconds
    messageBubble: bubble
    emoticonsView: emoji
    seatAnchor: anchorPoint
    seatProfileBG: profileBackground
    gameplayAssets: MYO_GameplayAssets

    width: 200
    height: 230

    // An empty seat is a dim ring.
    Rectangle {
        x: (seat.width - width) / 2
        width: 150
        height: 150
        radius: 75
        color: Theme.alpha(Theme.ground, 0.45)
        border.color: Theme.alpha(Theme.text, 0.25)
        border.width: 3
        visible: false
    }

    Item { id: anchorPoint; x: seat.width / 2; y: 75 }

    Item {
        id: reserved

        anchors.fill: parent
        visible: false

        Surface {
            id: profileBackground

            x: (seat.width - width) / 2 - 6
            y: -6
            width: 162
            height: 162
            radius: 81
            edgeColor: MYO_Look.gold
            edgeWidth: 4
        }

        GreyPicture { id: picture; x: (seat.width - width) / 2; width: 150; height: 150; radius: 75; fit: Picture.Cover; color: Theme.cardLight }
        // Dims the picture under the turn's seconds, which a light picture would hide.
        Rectangle { x: picture.x; width: 150; height: 150; radius: 75; color: Theme.alpha(Theme.ground, 0.55); visible: ring.visible }
        Ring { id: ring; x: (seat.width - width) / 2; y: -20; width: 190; height: 190; visible: false }
        EmojiPop { id: emoji; x: (seat.width - width) / 2; width: 150; height: 150 }
        TapArea { id: info; x: (seat.width - width) / 2; width: 150; height: 150; radius: 75; Accessible.name: name.plainText }

        Label {
            id: seconds

            x: (seat.width - width) / 2
            y: 50
            width: 150
            height: 50
            align: Qt.AlignCenter
            bold: true
            fontSize: Theme.fontTitle
            color: Theme.text
            visible: ring.visible
        }

        Surface {
            id: dealer

            x: seat.width / 2 + 42
            y: -4
            width: 52
            height: 52
            radius: 26
            color: MYO_Look.gold
            edgeWidth: 3
            visible: false

            Label { anchors.fill: parent; text: "D"; bold: true; align: Qt.AlignCenter; color: Theme.inkOn(MYO_Look.gold) }
        }

        Surface {
            id: namePlate

            y: 158
            width: seat.width
            height: 56
            radius: 28
            edgeColor: MYO_Look.gold
            edgeWidth: 2

            Label { id: name; anchors { fill: parent; leftMargin: 14; rightMargin: 14 } align: Qt.AlignCenter; fitted: true; bold: true; color: Theme.text }
        }

        Surface {
            id: statePlate

            x: (seat.width - width) / 2
            y: 60
            width: 170
            height: 48
            radius: 12
            visible: false

            Label { id: stateLabel; anchors.fill: parent; align: Qt.AlignCenter; fitted: true; bold: true; color: Theme.inkOn(parent.color) }
        }
    }

    GlidingRow {
        id: hand

        x: seat.handAt.x
        y: seat.handAt.y
        height: 320
        spacing: 30
        moveDuration: 0.15
        scale: Math.min(seat.handScale, seat.handRoom / Math.max(1, implicitWidth))
        transformOrigin: Item.TopLeft
    }

    Surface {
        id: scorePlate

        x: (seat.width - width) / 2
        y: -72
        width: 240
        height: 56
        radius: 28
        color: Theme.alpha(Theme.ground, 0.85)
        edgeColor: MYO_Look.gold
        edgeWidth: 2
        visible: false

        Label { id: score; anchors.fill: parent; align: Qt.AlignCenter; bold: true; fitted: true; color: MYO_Look.gold }
    }

    // The chat's bubble stands above the picture, and inside the screen.
    Item {
        x: Math.max(Theme.gap - seat.x, seat.width / 2 - width / 2)
        y: -12
        width: 420
        height: 1

        SeatChatBubble { id: bubble; bubbleWidth: 420 }
    }
}
