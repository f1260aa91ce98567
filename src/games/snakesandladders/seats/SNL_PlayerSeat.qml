import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.SnakesAndLadders

// A seat's card, its score, and the start places of its three pawns beside it.
SNL_PlayerView {
    id: seat

    property bool mirrored: false
    // Towards the board: the start places lie above a seat at the bottom and below one at the top.
    property bool placesAbove: true

    card: seatCard
    playerLayoutObject: layout
    scoreText: score
    pawnBaseImages: [base1, base2, base3]
    pawns: [pawn1, pawn2, pawn3]
    resultPictures: [resultPicture1, resultPicture2]
    messageBubble: bubble
    emoticonsView: emoticons
    width: 432
    height: 318

    component PawnBase: Rectangle {
        width: 84
        height: 84
        radius: 42
        color: Theme.edge
        opacity: 0.85
        border { width: 4; color: Theme.alpha(Theme.text, 0.6) }

        Rectangle { anchors.centerIn: parent; width: 56; height: 56; radius: 28; color: Theme.alpha(Theme.ground, 0.55) }
    }

    Item {
        id: layout

        anchors.fill: parent
        visible: false

        SeatCard {
            id: seatCard

            y: seat.placesAbove ? 102 : 0
            mirrored: seat.mirrored
        }

        Surface {
            x: seatCard.x + seatCard.scoreArea.x
            y: seatCard.y + seatCard.scoreArea.y
            width: seatCard.scoreArea.width
            height: seatCard.scoreArea.height
            radius: height / 2
            color: Theme.alpha(Theme.ground, 0.85)
            edgeWidth: 2

            Row {
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Icon { name: "star"; side: 36; color: Theme.highlight; fillColor: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
                Label { id: score; text: "0"; fontSize: Theme.fontBody; bold: true; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Row {
            id: bases

            x: seat.mirrored ? seat.width - width - Theme.gap : Theme.gap
            y: seat.placesAbove ? 6 : seatCard.height + 12
            spacing: 24

            PawnBase { id: base1 }
            PawnBase { id: base2 }
            PawnBase { id: base3 }
        }

        // Never shown: the result's rows show the player's picture in either of these rings, and it is painted with
        // the hidden seat rather than in the frame that the result opens in.
        Avatar { id: resultPicture1; visible: false; side: 96; ringColor: Theme.edge }
        Avatar { id: resultPicture2; visible: false; side: 96; ringColor: Theme.text }

        // Over the avatar, which lies at the card's outer edge; the pop grows to its size and no further.
        EmojiPop {
            id: emoticons

            x: (seat.mirrored ? seatCard.width - 120 : 0) + (120 - width) / 2
            y: seatCard.y + (seatCard.height - height) / 2
            // Above the pawns, whose order on a tile sets theirs.
            z: 20
            width: 180
            height: 180
            popScale: 1
            growTime: 1
            stayTime: 0.5
            shrinkTime: 0.5
        }

        // Towards the board, over the pawns' start places.
        Item {
            y: seat.placesAbove ? seatCard.y - Theme.gapSmall : seatCard.y + seatCard.height + Theme.gapSmall
            z: 20
            width: seat.width
            height: 1

            SeatChatBubble { id: bubble; bubbleWidth: 400; below: !seat.placesAbove; tailX: seat.mirrored ? bubbleWidth - 72 : 72 }
        }

        SNL_Pawn { id: pawn1; x: bases.x + base1.x + (base1.width - width) / 2; y: bases.y + base1.y + (base1.height - height) / 2 - 8 }
        SNL_Pawn { id: pawn2; x: bases.x + base2.x + (base2.width - width) / 2; y: bases.y + base2.y + (base2.height - height) / 2 - 8 }
        SNL_Pawn { id: pawn3; x: bases.x + base3.x + (base3.width - width) / 2; y: bases.y + base3.y + (base3.height - height) / 2 - 8 }
    }
}
