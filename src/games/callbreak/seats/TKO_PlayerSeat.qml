import QtQuick
import Ostrel.Callbreak
import Ostrel.Games
import Ostrel.Ui

// A seat: the player's badge with its ring, name, points and tricks, the bid's bubble and the chat bubble. The hand,
// the trick slot and the container lie where the table puts them (`handItem`, `trickPlace`, `containerPlace`).
TKO_PlayerSeatView {
    id: seat

    // Where the table puts the hand's pivot and the trick slot, in the seat's own units.
    property point handAt: Qt.point(width / 2, height / 2)
    property point trickAt: Qt.point(0, 0)
    // Only the own seat shows its hand; the others' cards stack out of sight behind the badge.
    property bool own: false
    // The chat bubble's middle this far right of the badge's, so that a seat at the screen's edge keeps it on the
    // screen, and its foot this far above the badge's top (over the bid's bubble); its tail stays over the badge.
    property real bubbleShift: 0
    property real bubbleFoot: 84 - Theme.gap

    seatGlowImage: glow
    avatar: picture
    nameText: name
    seatReservedPanel: reserved
    pointTextHolder: points
    pointText: pointsText
    dealerObject: dealer
    handTextHolder: tricks
    handText: tricksText
    handCallAnimationPanel: bid
    handCallAnimationText: bidText
    turnTimeFillerImage: ring
    gameplayAssets: TKO_GameplayAssets
    playerSeatHudRect: badge
    hudButton: badgeButton
    messageBubble: bubble
    emoticonsView: emoji
    winAnimationView: win
    cardCells: [s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12]
    trickCardCell: trick
    throwCardContainer: container
    handCardSpreadOb: hand

    width: 240
    height: 240

    // Empty seats show a dim ring, and no one. The rings are plates, which the four seats share, as the glow is.
    Surface {
        x: (seat.width - width) / 2
        width: 180
        height: 180
        radius: 90
        color: Theme.alpha(Theme.ground, 0.6)
        colorEnd: color
        edgeColor: Theme.edge
        edgeWidth: 3
        visible: !reserved.visible
    }

    Item {
        id: reserved

        anchors.fill: parent

        Surface {
            id: glow

            anchors.centerIn: badge
            width: 236
            height: 236
            radius: 118
            color: "transparent"
            edgeWidth: 10
            edgeColor: Theme.alpha(Theme.gold, 0.55)
            visible: false
        }

        Item {
            id: badge

            x: (seat.width - width) / 2
            y: 0
            width: 180
            height: 180

            Avatar { id: picture; anchors.centerIn: parent; side: 150; ringColor: Theme.edge }
            Ring { id: ring; anchors.centerIn: parent; width: 196; height: 196; visible: false }
            TapArea { id: badgeButton; anchors.fill: parent; radius: 90; Accessible.name: name.plainText }
            TKO_WinAnimation { id: win }

            EmojiPop { id: emoji; anchors.centerIn: parent; width: 150; height: 150 }

            Surface {
                id: dealer

                anchors { right: parent.right; top: parent.top }
                width: 60
                height: 60
                radius: 30
                color: Theme.gold
                edgeWidth: 3
                visible: false

                Label { anchors.fill: parent; text: "D"; bold: true; align: Qt.AlignCenter; color: Theme.inkOn(Theme.gold) }
            }

            Surface {
                id: tricks

                anchors { left: parent.left; bottom: parent.bottom }
                width: 96
                height: 60
                radius: 30
                color: TKO_GameplayAssets.accent
                edgeWidth: 3
                visible: false

                Label { id: tricksText; anchors.fill: parent; bold: true; align: Qt.AlignCenter; fitted: true }
            }
        }

        Label {
            id: name

            anchors { top: badge.bottom; topMargin: 6; horizontalCenter: badge.horizontalCenter }
            width: seat.width
            align: Qt.AlignHCenter
            fitted: true
            bold: true
            fontSize: Theme.fontSmall
        }

        Item {
            id: points

            anchors { top: name.bottom; horizontalCenter: badge.horizontalCenter }
            width: seat.width
            height: 40
            visible: false

            Label { id: pointsText; anchors.fill: parent; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontSmall }
        }

        Surface {
            id: bid

            anchors { bottom: badge.top; horizontalCenter: badge.horizontalCenter }
            width: Math.max(150, bidText.implicitWidth + 2 * Theme.gap)
            height: 72
            radius: Theme.radiusSmall
            color: Theme.gold
            edgeWidth: 3
            lip: 4
            visible: false

            Label { id: bidText; anchors.centerIn: parent; bold: true; color: Theme.inkOn(Theme.gold) }
        }

        // The bubble stands above this line.
        Item {
            anchors {
                bottom: badge.top
                bottomMargin: seat.bubbleFoot
                horizontalCenter: badge.horizontalCenter
                horizontalCenterOffset: seat.bubbleShift
            }
            width: 420
            height: 1

            SeatChatBubble {
                id: bubble

                bubbleWidth: 420
                tailX: Math.max(40, Math.min(bubbleWidth - 40, bubbleWidth / 2 - seat.bubbleShift))
            }
        }
    }

    // Thirteen slots; the seat takes those that the hand needs from the middle.
    Item {
        id: hand

        component Slot: TKO_PlayerCardCell { x: -width / 2; y: -height / 2; width: 200; height: 278 }

        x: seat.handAt.x
        y: seat.handAt.y
        z: seat.own ? 1 : -1
        scale: seat.own ? 1 : 0.3

        Slot { id: s0; alignment: 1 }
        Slot { id: s1; alignment: 1 }
        Slot { id: s2; alignment: 1 }
        Slot { id: s3; alignment: 1 }
        Slot { id: s4; alignment: 1 }
        Slot { id: s5; alignment: 1 }
        Slot { id: s6; alignment: 2 }
        Slot { id: s7; alignment: 3 }
        Slot { id: s8; alignment: 3 }
        Slot { id: s9; alignment: 3 }
        Slot { id: s10; alignment: 3 }
        Slot { id: s11; alignment: 3 }
        Slot { id: s12; alignment: 3 }
    }

    TKO_TrickCardCell { id: trick; x: seat.trickAt.x - width / 2; y: seat.trickAt.y - height / 2; width: 200; height: 278; z: 2 }
    TKO_CardCell { id: container; x: seat.width / 2; y: seat.height / 2; width: 1; height: 1 }
}
