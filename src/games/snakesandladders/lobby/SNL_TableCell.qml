import QtQuick
import Ostrel.Games
import Ostrel.Ui
import Ostrel.SnakesAndLadders

SNL_TableCellView {
    id: cell

    tableButton: row
    joinAmountText: fee
    fromWinAmountText: least
    toWinAmountText: most
    toTitleTextObj: dash
    numberOfPlayersText: players
    numberOfOnlinePlayersText: online
    onlineDot: dot
    onlinePlayersFormat: "<color={0}></color> <color=#85E4FF>{1} {2}</color>"
    freeGameAvailability: allowance
    joinButtonImage: join
    joinButtonRect: joinArea
    width: 1032
    height: 256

    FreeGameAvailability {
        id: allowance

        label: freeGames
        availableFormat: "<color=#85E4FF>{0}</color> {1}"
        countdownFormat: "<color=#85E4FF>{0}</color> {1}"
    }

    TapArea {
        id: row

        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        Accessible.name: fee.plainText

        Surface { anchors.fill: parent; color: Theme.cardLight; colorEnd: Theme.card; edgeWidth: 3; edgeColor: Theme.alpha(SNL_GameplayAssets.light, 0.45); lip: 8; shadow: 12 }

        // A little board in the corner: the game's own mark.
        Surface {
            x: 21
            y: 21
            width: 192
            height: parent.height - 50
            radius: Theme.radiusSmall
            color: "#2FC4D2"
            colorEnd: "#0F6F7E"
            glossy: true
            edgeWidth: 3
            lip: 6

            Grid {
                anchors.centerIn: parent
                columns: 4

                Repeater {
                    model: 16

                    Rectangle { width: 36; height: 36; color: (index + Math.floor(index / 4)) % 2 ? "#8EE0E6" : "#FFF8E4" }
                }
            }

            Icon { anchors.centerIn: parent; name: "trending-up"; side: 96; weight: 2; color: "#D9822B" }
        }

        Column {
            x: 246
            y: 24
            width: joinArea.x - x - Theme.gapSmall
            spacing: 3

            Caption { height: 45; key: "Lobby_003" }

            Row {
                spacing: Theme.gapSmall

                Heading { id: least; height: 72; fontSize: Theme.fontLarge; color: Theme.highlight }
                Heading { id: dash; height: 72; text: "–"; fontSize: Theme.fontLarge; color: Theme.highlight }
                Heading { id: most; height: 72; fontSize: Theme.fontLarge; color: Theme.highlight }
            }

            Row {
                spacing: Theme.gap

                Row {
                    spacing: 9
                    Icon { height: 45; side: 36; name: "users"; color: SNL_GameplayAssets.light }
                    Caption { id: players; height: 45; bold: true; color: SNL_GameplayAssets.light }
                }
                Row {
                    spacing: 12
                    visible: online.visible

                    Surface { id: dot; y: 11; width: 24; height: 24; radius: 12 }
                    Caption { id: online; height: 45 }
                }
            }
        }

        // The join button with the day's free games under it.
        Item {
            id: joinArea

            x: parent.width - width - 9
            y: freeGames.text === "" ? 60 : 39
            width: join.width + 36
            height: freeGames.text === "" ? join.height : freeGames.y + freeGames.height

            Surface {
                id: join

                x: 18
                width: 300
                height: 114
                radius: Theme.radiusSmall + 6
                color: Theme.green
                glossy: true
                edgeWidth: 3
                lip: 8

                Label { id: fee; x: 18; width: 264; height: 106; align: Qt.AlignCenter; bold: true; fitted: true; color: Theme.inkOn(Theme.green) }
            }

            Caption { id: freeGames; y: 123; width: parent.width; height: 48; align: Qt.AlignCenter; fitted: true; color: Theme.text }
        }
    }
}
