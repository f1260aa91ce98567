import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Callbreak

// A card of the Callbreak table. A playable one glows gold.
TKO_CardView {
    id: card

    width: 200
    height: 278
    gameplayAssets: TKO_GameplayAssets
    face: cardFace
    drag: cardDrag
    highlightMark: glow
    loaderObject: waiting

    CardFace {
        id: cardFace

        anchors.fill: parent

        Rectangle {
            id: glow

            anchors { fill: parent; margins: -6 }
            radius: card.width * 0.12
            color: "transparent"
            border.width: 8
            border.color: TKO_GameplayAssets.gold
            visible: false
        }

        Spinner { id: waiting; anchors.centerIn: parent; width: card.width * 0.4; height: width; visible: false }
    }

    TKO_CardDragView {
        id: cardDrag

        anchors.fill: parent
        enabled: false
    }
}
