import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Tresko

// A card of the table, with the winner's border and the grey of a card that is out of play over both sides.
TRO_CardView {
    id: card

    width: 110
    height: 152
    face: cardFace
    cardAssets: TRO_CardAssets

    CardFace {
        id: cardFace

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: cardFace.corner
            color: "black"
            opacity: card.bright ? 0 : 0.4
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -8
            radius: cardFace.corner + 8
            color: "transparent"
            border.width: 8
            border.color: Theme.gold
            visible: card.winner
        }
    }
}
