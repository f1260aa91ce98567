import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Rummy

// A card of the Rummy table, with its mark when its value is wild.
MYO_CardView {
    id: card

    width: 230
    height: 320
    face: cardFace
    drag: cardDrag
    wildCardIcon: wildMark
    gameplayAssets: MYO_GameplayAssets

    CardFace {
        id: cardFace

        anchors.fill: parent
        jokerKey: "MYO_Card_001"

        Picture {
            id: wildMark

            // Under the corner's rank and pip, the part of a card that its neighbour in the hand leaves in sight.
            x: card.width * 0.04
            y: card.height * 0.42
            width: card.width * 0.22
            height: width
            visible: false
            source: Qt.resolvedUrl("art/wild.svg")
        }
    }

    MYO_CardDragView {
        id: cardDrag

        anchors.fill: parent
        enabled: false
    }
}
