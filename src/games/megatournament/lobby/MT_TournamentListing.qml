import QtQuick
import QtQuick.Layouts
import Ostrel.MegaTournament
import Ostrel.Ui

// The lobby's tournaments. It keeps its own margins at the sides.
MT_TournamentListingView {
    readonly property alias list: list

    component Filter: Chip { fontSize: Theme.fontSmall }

    sectionTabs: sections
    filterToggles: [all, single, multi]
    openFilterButton: custom
    listScroller: list
    tournamentInfoText: list.emptyLabel

    ToggleGroup { id: filters }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Tabs {
            id: sections

            keys: ["MT_TournamentLobby_001", "MT_TournamentLobby_002"]
            color: MT_Look.accent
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

                Filter { id: all; group: filters; objectName: "All Toggle"; key: "MT_TournamentLobby_003"; isOn: true }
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
            cellTemplate: MT_TournamentCard { }
        }
    }
}
