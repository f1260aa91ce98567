import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.MegaTournament
import Ostrel.Ui

MT_LeaderboardUserEntryPopupView {
    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    userWinnings: winnings
    entriesText: played
    listScroller: list

    DialogFrame {
        id: frame

        titleKey: "MT_TournamentDetails_003"
        accent: MT_Look.accent
        // As high as its rows, up to a long list of entries.
        panelHeight: Math.min(naturalHeight, 1380)
        spacing: Theme.gapSmall
        backdrop.opacity: parent.reveal

        RowLayout {
            Layout.leftMargin: Theme.gapLarge
            Layout.rightMargin: Theme.gapLarge

            Label { id: played; bold: true; Layout.fillWidth: true }
            Caption { key: "MT_TournamentDetails_007" }
            Heading { id: winnings; color: Theme.highlight }
        }

        RecyclingList {
            id: list

            spacing: Theme.gapSmall
            sidePadding: Theme.gap
            emptyKey: "MT_TournamentLeaderboard_020"
            emptyIcon: "ticket"
            cellTemplate: MT_TournamentLeaderboardCell { }
        }
    }
}
