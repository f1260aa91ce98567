import QtQuick
import Ostrel.Jinsor
import Ostrel.Ui

// The latest crashes in a strip, which expands over the screen into rows of five.
JNS_RoundHistoryView {
    id: strip

    headerText: header
    overlayImage: dim
    overlayRect: overlay
    backgroundImage: plate
    backgroundRect: holder
    cellsRect: cells
    moreButton: more
    lessButton: less
    overlayButton: dimTap
    stripObject: body
    homeParentRect: home
    cellTemplate: Component { JNS_RoundHistoryCell { } }
    colorGradient: JNS_GameplayAssets.colorGradient

    height: 100

    Item { id: home; anchors.fill: parent }

    // Takes the strip while it is expanded, so that it lies above the whole screen.
    Item {
        id: overlay

        parent: strip.parent
        anchors.fill: parent
        z: 10
        visible: false

        Rectangle { id: dim; anchors.fill: parent; color: "#000000"; opacity: 0 }
        TapArea { id: dimTap; anchors.fill: parent; interactable: false; Accessible.name: less.Accessible.name }
    }

    Item {
        id: body

        parent: home
        width: 1030
        height: 100
        // Its cells' background is placed from its top left.
        transformOrigin: Item.TopLeft

        Item {
            id: holder

            width: 800
            height: 100
            clip: true
            transformOrigin: Item.TopLeft

            Surface { id: plate; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.card; edgeWidth: 2; opacity: 0.003 }
            Flow { id: cells; x: (parent.width - width) / 2; y: 0; width: 5 * 150; spacing: 0 }
        }

        // Shown in the place that the expanded rows leave above them.
        Heading { id: header; x: Theme.gap; y: 30; key: "JNS_Screen_505"; opacity: 0; fontSize: Theme.fontLarge; bold: true }

        IconButton { id: more; x: 830; y: (100 - height) / 2; icon: "history"; key: "JNS_Screen_505" }
        IconButton { id: less; x: 830; y: (100 - height) / 2; icon: "chevron-up"; key: "JNS_Screen_511"; visible: false; interactable: false }
    }
}
