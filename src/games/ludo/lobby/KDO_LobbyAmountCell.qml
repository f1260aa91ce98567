import QtQuick
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

KDO_LobbyAmountCellView {
    button: tile
    selectButtonSprite: chosen
    joinAmountText: fee
    numberOfPlayersText: players.label
    freeGameAvailability: allowance

    width: 312
    height: 264

    FreeGameAvailability {
        id: allowance

        label: freeGames
        availableFormat: "<color=#87C3FF>{0} {1}</color>"
        countdownFormat: "<color=#87C3FF>{0}\n{1}</color>"
    }

    TapArea {
        id: tile

        width: parent.width
        height: 186
        Accessible.name: fee.plainText

        Surface { anchors.fill: parent; color: Theme.cardLight; edgeWidth: 3; lip: 8 }
        Surface { id: chosen; anchors.fill: parent; color: Theme.gold; glossy: true; edgeWidth: 3; lip: 8 }
        Heading { id: fee; x: 12; y: 15; width: 288; height: 84; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontTitle }
        Badge { id: players; y: 105; anchors.horizontalCenter: parent.horizontalCenter; icon: "users"; color: Theme.well }
    }

    Caption { id: freeGames; y: 189; width: parent.width; align: Qt.AlignHCenter }
}
