import QtQuick
import Ostrel.Games
import Ostrel.Ui
import Ostrel.HandCricket

HC_TableCellView {
    id: cell

    tableButton: row
    numberOfOnlinePlayersText: online
    onlineDot: dot
    onlinePlayersFormat: "<color={0}></color> <color=#A5C6FF>{1} {2}</color>"
    freeGameAvailability: allowance
    joinButtonImage: join
    joinAmountText: fee
    winAmountText: prize
    wicketsCountText: wickets
    numberOfPlayersText: players
    width: 1032
    height: 256

    FreeGameAvailability {
        id: allowance

        label: freeGames
        availableFormat: "<color=#A5C6FF>{0}</color> {1}"
        countdownFormat: "<color=#A5C6FF>{0}</color> {1}"
    }

    TapArea {
        id: row

        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        Accessible.name: `${fee.plainText} ${prize.plainText}`

        Surface { anchors.fill: parent; color: Theme.cardLight; colorEnd: Theme.card; edgeWidth: 3; edgeColor: Theme.alpha("#A5C6FF", 0.45); lip: 8; shadow: 12 }

        // A bat and ball in the corner: the game's own mark.
        Surface {
            x: 21
            y: 21
            width: 192
            height: parent.height - 50
            radius: Theme.radiusSmall
            color: HC_GameplayAssets.field
            colorEnd: HC_GameplayAssets.fieldEnd
            glossy: true
            edgeWidth: 3
            lip: 6

            HC_RoleBadge { anchors.centerIn: parent; anchors.horizontalCenterOffset: -24; scale: 1.6; batting: true }
            HC_RoleBadge { anchors.centerIn: parent; anchors.horizontalCenterOffset: 36; anchors.verticalCenterOffset: 30; scale: 1.1; batting: false }
        }

        Column {
            x: 246
            y: 18
            width: join.x - x - Theme.gap
            spacing: 3

            Caption { height: 45; key: "Lobby_003" }
            Heading { id: prize; height: 60; width: parent.width; fitted: true; fontSize: Theme.fontLarge; color: Theme.highlight }

            Row {
                spacing: Theme.gap

                Row {
                    spacing: 9
                    Icon { height: 45; side: 36; name: "users"; color: "#A5C6FF" }
                    Caption { id: players; height: 45; bold: true; color: "#A5C6FF" }
                }
                Row {
                    spacing: 9
                    Icon { height: 45; side: 36; name: "shield"; color: "#A5C6FF" }
                    Caption { id: wickets; height: 45; bold: true; color: "#A5C6FF" }
                    Caption { height: 45; key: "HC_Lobby_502" }
                }
            }

            Row {
                spacing: 12
                visible: online.visible

                Surface { id: dot; y: 12; width: 24; height: 24; radius: 12 }
                Caption { id: online; height: 48 }
            }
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
