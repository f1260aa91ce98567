import QtQuick
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

KDO_LobbyTableCellView {
    tableButton: row
    tagImage: tag
    tagIcon: glyph
    tagText: mode
    joinButtonImage: join
    joinAmountText: fee
    minWinAmountText: least
    maxWinAmountText: most
    numberOfPlayersText: players
    freeGameAvailability: allowance

    FreeGameAvailability {
        id: allowance

        label: freeGames
        availableFormat: "<color=#FFEF00>{0}</color> {1}"
        countdownFormat: "<color=#FFEF00>{0}</color> {1}"
    }

    TapArea {
        id: row

        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        Accessible.name: `${mode.plainText} ${fee.plainText}`

        Surface { anchors.fill: parent; color: Theme.cardLight; colorEnd: Theme.card; edgeWidth: 3; lip: 8; shadow: 12 }

        Surface {
            id: tag

            x: 21
            y: 21
            width: 192
            height: parent.height - 50
            radius: Theme.radiusSmall
            glossy: true
            edgeWidth: 3
            lip: 6

            Icon {
                id: glyph

                y: 24
                anchors.horizontalCenter: parent.horizontalCenter
                side: 96
                weight: 1.6
                color: mode.color
                fillColor: Theme.alpha(Theme.highlight, 0.9)
            }

            Label { id: mode; x: 9; y: 126; width: 174; height: 54; align: Qt.AlignCenter; bold: true; fitted: true; color: Theme.inkOn(tag.color) }
        }

        Row {
            x: most.x
            y: 27
            spacing: 9

            Caption { height: 45; key: "Lobby_003" }
            Caption { id: least; height: 45; bold: true; color: Theme.text }
            Caption { height: 45; visible: least.visible; key: "KDO_Lobby_505" }
        }

        Heading { id: most; x: 246; y: 72; width: join.x - x - Theme.gap; height: 84; fitted: true; fontSize: Theme.fontTitle; color: Theme.highlight }

        Row {
            x: most.x
            y: 162
            spacing: 9

            Icon { height: 45; side: 36; name: "users"; color: Theme.info }
            Caption { id: players; height: 45; bold: true; color: Theme.info }
            Caption { height: 45; key: "KDO_Lobby_506" }
        }

        Surface {
            id: join

            x: parent.width - width - 27
            y: freeGames.text === "" ? 60 : 39
            width: 336
            height: 114
            radius: Theme.radiusSmall + 6
            color: Theme.green
            glossy: true
            edgeWidth: 3
            lip: 8

            Label { id: fee; x: 18; width: 300; height: 106; align: Qt.AlignCenter; bold: true; fitted: true; color: Theme.inkOn(Theme.green) }
        }

        Caption { id: freeGames; x: join.x - 18; y: 162; width: join.width + 36; height: 48; align: Qt.AlignCenter; fitted: true; color: Theme.text }
    }
}
