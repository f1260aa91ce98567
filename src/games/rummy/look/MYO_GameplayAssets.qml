pragma Singleton
import QtQuick
import Ostrel.Ui
import Ostrel.Rummy

// Rummy's look: the kit's card faces and back, the settings' switch pictures, the seats' colours by state, the groups' badges, the turn ring.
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

    settingSprites: MYO_SettingSprites {
        soundOnSprite: Qt.resolvedUrl("art/sound-on.svg")
        soundOffSprite: Qt.resolvedUrl("art/sound-off.svg")
        vibrationOnSprite: Qt.resolvedUrl("art/vibration-on.svg")
        vibrationOffSprite: Qt.resolvedUrl("art/vibration-off.svg")
    }

    // A waiting player's name plate is light, as the name turns dark then.
    seatFrameSprites: MYO_FrameSprites {
        active: Theme.alpha(Theme.ground, 0.85)
        waiting: Theme.alpha(MYO_Look.gold, 0.9)
        dropped: Theme.alpha(Theme.ground, 0.85)
    }
    seatProfileBGSprites: MYO_FrameSprites {
        active: Qt.darker(MYO_Look.felt, 1.6)
        waiting: "#3B3F4A"
        dropped: "#3B3F4A"
    }
    stateFrameSprites: MYO_FrameSprites {
        active: MYO_Look.gold
        waiting: MYO_Look.gold
        dropped: Theme.red
    }
    validSequenceSprite: Qt.resolvedUrl("../cards/art/valid.svg")
    invalidSequenceSprite: Qt.resolvedUrl("../cards/art/invalid.svg")
    colorGradient: ["#26FF49", "#79FF26", "#EEFF26", "#FF9B26", "#FF2626"]
}
