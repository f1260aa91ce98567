import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ludo
import Ostrel.Ui

KDO_LobbyScreenView {
    headerView: header
    onlineCountText: online.label
    onlineCountObject: online
    logoImage: logo
    listScroller: tables
    modeTabs: tabs
    selectPawnButton: choosePawn
    selectedPawnImage: pawn
    amountSection: amounts
    betLayoutGroup: grid
    amountCellTemplate: Component { KDO_LobbyAmountCell { } }
    noAmountsObject: noAmounts
    winAmountText: prize
    playButton: play
    tournamentSection: tournaments

    Background { accent: KDO_Look.accent }
    Header { id: header; accent: KDO_Look.accent; titleKey: "Game_001"; autoInitialize: false }

    ColumnLayout {
        anchors { top: header.bottom; topMargin: Theme.gap; bottom: footer.top }
        width: parent.width
        spacing: Theme.gapSmall

        Tabs { id: tabs; visible: false; color: Theme.gold; Layout.leftMargin: Theme.gap; Layout.rightMargin: Theme.gap }

        Item {
            visible: !tournaments.visible
            implicitHeight: 264
            Layout.fillWidth: true

            Picture { id: logo; x: Theme.gap; y: 4; width: 256; height: 256 }

            Column {
                x: logo.visible ? 300 : Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: choosePawn.x - x - Theme.gap
                spacing: Theme.gapSmall

                Heading { width: parent.width; key: "KDO_Lobby_502"; fitted: true; fontSize: Theme.fontTitle }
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
                Caption { id: pawnCaption; x: 12; y: 156; width: 168; key: "KDO_Lobby_503"; align: Qt.AlignHCenter; fitted: true }

                Surface {
                    x: parent.width - 48
                    y: -12
                    width: 60
                    height: 60
                    color: KDO_Look.accent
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
            cellTemplate: KDO_LobbyTableCell { }
        }

        ColumnLayout {
            id: amounts

            visible: false
            spacing: Theme.gap
            Layout.margins: Theme.gapLarge
            Layout.topMargin: 0

            Heading { key: "KDO_Lobby_504"; align: Qt.AlignHCenter }

            // As high as its tiles, so that the prize and Play follow them; many tiles scroll.
            ScrollArea {
                padding: Theme.gapSmall
                Layout.fillHeight: false
                Layout.minimumHeight: Math.min(implicitHeight, 2 * Theme.target)

                Grid { id: grid; columns: 3; spacing: Theme.gap; Layout.alignment: Qt.AlignHCenter }
                EmptyState { id: noAmounts; icon: "dices"; key: "Lobby_503" }
            }

            KDO_PrizePlate { Heading { id: prize; color: Theme.highlight; fontSize: Theme.fontHuge; fitted: true } }
            Button { id: play; key: "Home_501"; icon: "play" }
            Item { Layout.fillHeight: true }
        }

        KDO_TournamentLobby { id: tournaments; visible: false; Layout.fillWidth: true; Layout.fillHeight: true }
    }

    KDO_Footer { id: footer; atHome: true }
}
