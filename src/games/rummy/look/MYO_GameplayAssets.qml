pragma Singleton
import QtQuick
import Ostrel.Rummy

// Rummy's cards: the kit's faces and back.
MYO_GameplayAssetsBase {
    id: assets

    readonly property string kitArt: "qrc:/qt/qml/Ostrel/Games/cards/art/"

    cardSprites: MYO_CardSprites {
        id: sprites

        // A name with a capital reads as an attached property here, so the joker's record is set once made.
        readonly property MYO_CardSprite printedJoker: MYO_CardSprite { normal: assets.kitArt + "joker.svg" }

        cardBackSprite: assets.kitArt + "back.svg"
        clubCardSprite: MYO_CardSprite { normal: assets.kitArt + "C.svg" }
        diamondCardSprite: MYO_CardSprite { normal: assets.kitArt + "D.svg" }
        heartCardSprite: MYO_CardSprite { normal: assets.kitArt + "H.svg" }
        spadeCardSprite: MYO_CardSprite { normal: assets.kitArt + "S.svg" }

        Component.onCompleted: sprites.PJCardSprite = sprites.printedJoker
    }
}
