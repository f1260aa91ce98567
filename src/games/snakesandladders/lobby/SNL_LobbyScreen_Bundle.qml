import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui
import Ostrel.SnakesAndLadders

// The game's lobby: its logo and who is online, the pawn colour, and the table types.
SNL_LobbyScreenView {
    id: lobby

    headerView: header
    onlineCountText: online.label
    onlineCountObject: online
    logoImage: logo
    listScroller: tables
    selectPawnButton: choosePawn
    selectedPawnImage: pawn
    width: 1080
    height: 1920

    Background { accent: SNL_GameplayAssets.accent }
    Header { id: header; accent: SNL_GameplayAssets.accent; titleKey: "Game_004"; autoInitialize: false }

    ColumnLayout {
        anchors { top: header.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: parent.width
        spacing: Theme.gapSmall

        Item {
            implicitHeight: 264
            Layout.fillWidth: true

            Picture { id: logo; x: Theme.gap; y: 4; width: 256; height: 256 }

            Column {
                x: logo.visible ? 300 : Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: choosePawn.x - x - Theme.gap
                spacing: Theme.gapSmall

                Heading { width: parent.width; key: "SNL_Lobby_501"; fitted: true; fontSize: Theme.fontTitle }
                Badge { id: online; icon: "users"; color: Theme.well; edgeColor: Theme.alpha(Theme.success, 0.6); ink: Theme.success }
            }

            TapArea {
                id: choosePawn

                x: parent.width - width - Theme.gapLarge
                anchors.verticalCenter: parent.verticalCenter
                width: 192
                height: 216
                interactable: false
                Accessible.name: pawnCaption.plainText

                Well { anchors.fill: parent; radius: Theme.radius }
                Picture { id: pawn; y: 18; anchors.horizontalCenter: parent.horizontalCenter; width: 108; height: 132 }
                Caption { id: pawnCaption; x: 12; y: 156; width: 168; key: "SNL_Lobby_502"; align: Qt.AlignHCenter; fitted: true }

                Surface {
                    x: parent.width - 48
                    y: -12
                    width: 60
                    height: 60
                    color: SNL_GameplayAssets.accent
                    edgeWidth: 2

                    Icon { anchors.centerIn: parent; name: "pencil"; side: 33 }
                }
            }
        }

        RecyclingList {
            id: tables

            sidePadding: Theme.gap
            padding: Theme.gapSmall
            emptyKey: "Lobby_503"
            emptyIcon: "dices"
            cellTemplate: SNL_TableCell { }
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
