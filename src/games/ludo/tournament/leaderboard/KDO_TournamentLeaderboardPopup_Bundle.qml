import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ludo
import Ostrel.Ui

KDO_TournamentLeaderboardPopupView {
    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    listScroller: list
    localCellView: own
    roundToggleParent: rounds
    roundToggle: Chip { group: roundGroup }

    ToggleGroup { id: roundGroup }

    PageFrame {
        id: frame

        titleKey: "KDO_TournamentDetails_002"
        accent: KDO_Look.accent
        padding: Theme.gapLarge
        spacing: Theme.gapSmall

        // As wide as the screen, so that a round scrolls out at its edge rather than being cut inside the margin.
        HorizontalScrollArea {
            padding: frame.padding
            Layout.leftMargin: -frame.padding
            Layout.rightMargin: -frame.padding

            Row { id: rounds; spacing: Theme.gapSmall }
        }

        Item {
            implicitHeight: 60
            Layout.fillWidth: true

            Caption { width: 168; height: parent.height; align: Qt.AlignCenter; key: "Tournament_502" }
            Caption { x: 180; height: parent.height; key: "KDO_TournamentLeaderboard_001" }
            Caption { x: prize.x - width; width: 168; height: parent.height; align: Qt.AlignCenter; key: "KDO_TournamentLeaderboard_002" }
            Caption { id: prize; x: parent.width - width - Theme.gap; width: 228; height: parent.height; align: Qt.AlignRight; key: "Tournament_503" }
        }

        RecyclingList {
            id: list

            emptyKey: "KDO_TournamentLeaderboard_003"
            emptyIcon: "list-ordered"
            cellTemplate: KDO_TournamentLeaderboardCell { }
        }

        KDO_TournamentLeaderboardCell {
            id: own

            visible: false
            implicitHeight: 132
            plate { color: KDO_Look.accent; edgeWidth: 4; edgeColor: Theme.gold; shadow: 24 }
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall
        }
    }
}
