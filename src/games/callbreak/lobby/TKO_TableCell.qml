import QtQuick
import Ostrel.Callbreak
import Ostrel.Games
import Ostrel.Ui

TKO_TableCellView {
    tableButton: row
    numberOfOnlinePlayersText: online
    onlineDot: dot
    freeGameAvailability: allowance
    joinButtonImage: join
    joinAmountText: fee
    winAmountText: prize
    numberOfRoundsText: rounds

    FreeGameAvailability {
        id: allowance

        label: freeGames
        availableFormat: "<color=#FFCB57>{0}</color> {1}"
        countdownFormat: "<color=#FFCB57>{0}</color> {1}"
    }

    TapArea {
        id: row

        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        Accessible.name: `${fee.plainText} ${prize.plainText} ${rounds.plainText}`

        Surface { anchors.fill: parent; color: Theme.cardLight; colorEnd: Theme.card; edgeWidth: 3; lip: 8; shadow: 12 }

        Surface {
            x: 21
            y: 21
            width: 150
            height: parent.height - 50
            radius: Theme.radiusSmall
            color: TKO_GameplayAssets.accent
            glossy: true
            edgeWidth: 3
            lip: 6

            Icon { anchors.centerIn: parent; side: 84; weight: 1.6; name: "spade"; fillColor: Theme.alpha(Theme.text, 0.9) }
        }

        Label { id: prize; x: 198; y: 24; width: 228; height: 120; align: Qt.AlignCenter; bold: true; fitted: true; fontSize: Theme.fontTitle; color: Theme.highlight }
        Label { id: rounds; x: prize.x + prize.width + 9; y: 24; width: 168; height: 120; align: Qt.AlignCenter; bold: true; fitted: true; fontSize: Theme.fontTitle }

        Row {
            x: prize.x
            y: 162
            spacing: 12
            visible: online.visible

            Surface { id: dot; y: 12; width: 24; height: 24; radius: 12 }
            Caption { id: online; height: 48; width: 360; fitted: true }
        }

        Surface {
            id: join

            x: parent.width - width - 27
            y: freeGames.text === "" ? 60 : 39
            width: 282
            height: 114
            radius: Theme.radiusSmall + 6
            color: Theme.green
            glossy: true
            edgeWidth: 3
            lip: 8

            Label { id: fee; x: 18; width: 246; height: 106; align: Qt.AlignCenter; bold: true; fitted: true; color: Theme.inkOn(Theme.green) }
        }

        Caption { id: freeGames; x: join.x - 18; y: 162; width: join.width + 36; height: 48; align: Qt.AlignCenter; fitted: true; color: Theme.text }
    }
}
