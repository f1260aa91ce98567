pragma Singleton
import QtQuick
import Ostrel.Ui
import Ostrel.Callbreak

// Callbreak's look: its cards' pictures (the kit's faces, lit with a gold rim while playable), the turn ring's
// colours from green to red, and its screens' two colours. Its sounds are the bundle's.
TKO_GameplayAssetsBase {
    id: assets

    readonly property color accent: "#8F7DF0"
    readonly property color gold: "#FFD62C"
    readonly property string kitArt: "qrc:/qt/qml/Ostrel/Games/cards/art/"

    cardSprites: TKO_CardSprites {
        cardBackSprite: assets.kitArt + "back.svg"
        clubCardSprite: TKO_CardSprite { normal: assets.kitArt + "C.svg"; highlight: Qt.resolvedUrl("art/C-lit.svg") }
        diamondCardSprite: TKO_CardSprite { normal: assets.kitArt + "D.svg"; highlight: Qt.resolvedUrl("art/D-lit.svg") }
        heartCardSprite: TKO_CardSprite { normal: assets.kitArt + "H.svg"; highlight: Qt.resolvedUrl("art/H-lit.svg") }
        spadeCardSprite: TKO_CardSprite { normal: assets.kitArt + "S.svg"; highlight: Qt.resolvedUrl("art/S-lit.svg") }
    }
    colorGradient: ["#26FF49", "#79FF26", "#EEFF26", "#FF9B26", "#FF2626"]
}
