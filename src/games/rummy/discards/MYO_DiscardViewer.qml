import QtQuick
import Ostrel.Ui
import Ostrel.Rummy

// The button by the open pile, and the sheet that spreads the pile out, newest first.
MYO_DiscardedView {
    id: viewer

    // Where the open button sits.
    property point buttonAt: Qt.point(0, 0)
    // The button shows while the table has a pile.
    property bool shown: true

    mCanvas: canvas
    openButton: open
    bgHideButton: background
    closeButton: close
    frameRect: frame
    cardTemplate: Component { MYO_Card { scale: 0.6; transformOrigin: Item.TopLeft } }
    container: cards

    IconButton { id: open; x: viewer.buttonAt.x; y: viewer.buttonAt.y; icon: "layers"; key: "MYO_Gameplay_509"; visible: viewer.shown }

    Item {
        id: canvas

        anchors.fill: parent
        visible: false

        TapArea { id: background; anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.6) } }

        Surface {
            id: frame

            x: (viewer.width - width) / 2
            y: (viewer.height - height) / 2
            width: 1500
            height: 560
            radius: Theme.radiusLarge
            color: Theme.card
            edgeColor: MYO_Look.gold
            edgeWidth: 3

            Heading { x: Theme.gap; y: Theme.gap; key: "MYO_Gameplay_509" }
            IconButton { id: close; x: parent.width - width - Theme.gap; y: Theme.gap; icon: "x"; key: "Common_003" }

            Flow {
                id: cards

                x: Theme.gap
                y: 110
                width: parent.width - 2 * Theme.gap
                // The cards are drawn at 0.6 of the size they take in the flow.
                spacing: -84
            }
        }
    }
}
