import QtQuick
import Ostrel.Ui
import Ostrel.SnakesAndLadders

SNL_BoardView {
    id: board

    tilesHolder: tiles
    tileTemplate: Component { SNL_Tile {} }
    snakeObject: Component { SNL_Snake {} }
    ladderObject: Component { SNL_Ladder {} }
    snakeParent: snakes
    ladderParent: ladders
    width: 1000
    height: 1000
    // Nothing on the board takes a touch, so a touch need not visit its hundreds of items.
    enabled: false

    Surface {
        anchors.fill: parent
        anchors.bottomMargin: -9
        radius: 33
        color: "#2FC4D2"
        colorEnd: "#0F6F7E"
        lip: 9
        edgeWidth: 2
        shadow: 24
    }

    Item { id: tiles; anchors.centerIn: parent; width: 960; height: 960 }
    Item { id: ladders; anchors.fill: tiles }
    Item { id: snakes; anchors.fill: tiles }
}
