pragma Singleton
import QtQuick
import Ostrel.Tresko

// Tresko's card pictures: the kit's back and pips, so that a card reads the same at the table and in the popups that
// open with no game loaded.
TRO_CardAssetsBase {
    readonly property string kitArt: "qrc:/qt/qml/Ostrel/Games/cards/art/"

    cardBackSprite: kitArt + "back.svg"
    clubCardSprite: kitArt + "C.svg"
    diamondCardSprite: kitArt + "D.svg"
    heartCardSprite: kitArt + "H.svg"
    spadeCardSprite: kitArt + "S.svg"
}
