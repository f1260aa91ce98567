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
    // Nothing on it moves: the software renderer keeps it as one picture, its shadow included, rather than repaint a
    // hundred tiles and every snake's curves wherever a pawn passes or a popup dims the table.
    Item {
        objectName: "boardPicture"
        x: -40
        y: -40
        width: 1080
        height: 1090
        layer.enabled: GraphicsInfo.api === GraphicsInfo.Software
        layer.textureSize: Qt.size(Math.ceil(width * board.pixelsPerUnit), Math.ceil(height * board.pixelsPerUnit))
        layer.smooth: true

        Surface {
            x: 40
            y: 40
            width: 1000
            height: 1009
            radius: 33
            color: "#2FC4D2"
            colorEnd: "#0F6F7E"
            lip: 9
            edgeWidth: 2
            shadow: 24
        }

        Item { id: tiles; x: 60; y: 60; width: 960; height: 960 }
        Item { id: ladders; anchors.fill: tiles }
        Item { id: snakes; anchors.fill: tiles }
    }
}
