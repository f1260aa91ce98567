import QtQuick
import QtQuick.Layouts
import Ostrel.Tresko
import Ostrel.Core
import Ostrel.Ui

TRO_LobbyScreenView {
    headerView: header
    onlineCountText: online.label
    onlineCountObject: online
    logoImage: logo
    listScroller: tables

    Background { accent: TRO_GameplayAssets.accent }
    Header { id: header; accent: TRO_GameplayAssets.accent; titleKey: "Game_002"; autoInitialize: false }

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
                width: parent.width - x - Theme.margin
                spacing: Theme.gapSmall

                Heading { width: parent.width; key: "TRO_Lobby_501"; fitted: true; fontSize: Theme.fontTitle }
                Badge { id: online; icon: "users"; color: Theme.well; edgeColor: Theme.alpha(Theme.success, 0.6); ink: Theme.success }
            }
        }

        RecyclingList {
            id: tables

            sidePadding: Theme.gap
            padding: Theme.gapSmall
            emptyKey: "Lobby_503"
            emptyIcon: "spade"
            cellTemplate: TRO_TableCell { }
        }
    }
}
