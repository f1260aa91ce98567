import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

// The lobby's section for tournaments. It keeps its own margins at the sides.
KDO_TournamentLobbyScreenView {
    component Filter: Chip { fontSize: Theme.fontSmall }

    sectionTabs: sections
    filterToggles: [all, two, four, single, multi]
    openFilterButton: custom
    listScroller: list
    tournamentInfoText: list.emptyLabel

    ToggleGroup { id: filters }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Tabs {
            id: sections

            keys: ["KDO_TournamentLobby_001", "KDO_TournamentLobby_002", "KDO_TournamentLobby_003"]
            color: KDO_Look.accent
            Layout.leftMargin: Theme.gapLarge
            Layout.rightMargin: Theme.gapLarge
        }

        RowLayout {
            spacing: 0
            Layout.fillHeight: false
            Layout.leftMargin: Theme.gap
            Layout.topMargin: Theme.gapSmall

            IconButton { id: custom; icon: "sliders-horizontal"; key: "Tournament_505" }

            HorizontalScrollArea {
                padding: Theme.gapSmall
                spacing: Theme.gapSmall

                Filter { id: all; group: filters; objectName: "All Toggle"; key: "KDO_TournamentLobby_004"; isOn: true }
                Filter { id: two; group: filters; objectName: "Two Players Toggle"; key: "Tournament_508" }
                Filter { id: four; group: filters; objectName: "Four Players Toggle"; key: "Tournament_509" }
                Filter { id: single; group: filters; objectName: "One Winner Toggle"; key: "Tournament_511" }
                Filter { id: multi; group: filters; objectName: "Multi Winner Toggle"; key: "Tournament_512" }
            }
        }

        RecyclingList {
            id: list

            spacing: Theme.gapLarge
            padding: Theme.gap
            sidePadding: Theme.gapLarge
            refreshable: true
            emptyIcon: "trophy"
            cellTemplate: KDO_TournamentCard { }
        }
    }
}
