import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.MegaTournament
import Ostrel.Ui

MT_LobbyScreenView {
    headerView: header
    onlineCountText: online.label
    onlineCountObject: online
    logoImage: logo
    listScroller: listing.list
    tournamentListingView: listing

    Background { accent: MT_Look.accent }
    Header { id: header; accent: MT_Look.accent; titleKey: "Game_006"; autoInitialize: false }

    ColumnLayout {
        anchors { top: header.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: parent.width
        spacing: Theme.gapSmall

        Item {
            implicitHeight: 216
            Layout.fillWidth: true

            Picture { id: logo; x: Theme.gap; width: 216; height: 216 }

            Column {
                x: logo.visible ? logo.width + Theme.gapLarge : Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - Theme.gap
                spacing: Theme.gapSmall

                Heading { width: parent.width; key: "MT_Lobby_001"; fitted: true; fontSize: Theme.fontTitle }
                Caption { width: parent.width; key: "MT_Lobby_002"; fitted: true }
                Badge { id: online; icon: "users"; color: Theme.well; edgeColor: Theme.alpha(Theme.success, 0.6); ink: Theme.success }
            }
        }

        MT_TournamentListing { id: listing; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
