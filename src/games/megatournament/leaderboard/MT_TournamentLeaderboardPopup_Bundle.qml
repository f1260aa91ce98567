import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.MegaTournament
import Ostrel.Ui

MT_TournamentLeaderboardPopupView {
    id: popup

    component Winner: MT_TournamentLeadboardWinnersComponenet {
        id: card

        property int place

        avatar: face
        userNameText: who
        rankTet: rank
        winningText: prize
        scoreText: score
        visible: false
        Layout.fillWidth: true
        Layout.preferredHeight: 336
        Layout.alignment: Qt.AlignBottom

        Surface {
            anchors.fill: parent
            radius: Theme.radius
            color: [Theme.gold, "#D5DCF0", "#F0A060"][card.place]
            colorEnd: Theme.card
            edgeWidth: 3
            shadow: 18
        }
        Heading { id: rank; y: Theme.gapSmall; width: parent.width; align: Qt.AlignHCenter; color: "black" }
        Picture { id: face; y: 72; anchors.horizontalCenter: parent.horizontalCenter; width: 108; height: 108 }
        Label { id: who; y: 186; x: Theme.gapSmall; width: parent.width - 2 * x; height: 42; align: Qt.AlignHCenter; fitted: true; bold: true }
        Caption { id: score; y: 228; width: parent.width; height: 36; align: Qt.AlignHCenter; fitted: true }
        Label { id: prize; y: 270; x: Theme.gapSmall; width: parent.width - 2 * x; height: 48; align: Qt.AlignHCenter; fitted: true; bold: true; color: Theme.highlight }
    }

    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    winningButton: prizes
    tournamentEndDateObj: ends
    tournamentEndTime: endsIn
    winnersComponenets: [first, second, third]
    listScroller: list
    localCellView: own
    noEntriesText: list.emptyLabel
    userEntriesText: mine
    showAllEntriesButton: all
    statsTransform: stats
    statsAvatarImage: statsFace
    statsRankValue: statsRank
    statsUsername: statsName
    state: statsState
    gamesPlayed: statsPlayed
    closeStatsButton: statsClose

    PageFrame {
        id: frame

        titleKey: "MT_TournamentDetails_002"
        accent: MT_Look.accent
        padding: Theme.gapLarge
        spacing: Theme.gapSmall

        RowLayout {
            id: ends

            visible: false
            Layout.alignment: Qt.AlignHCenter

            Icon { name: "timer"; side: 42; color: Theme.textMuted }
            Caption { key: "MT_TournamentLeaderboard_013" }
            Heading { id: endsIn; color: Theme.success }
        }

        RowLayout {
            spacing: Theme.gap

            Winner { id: second; place: 1; Layout.preferredHeight: 312 }
            Winner { id: first; place: 0 }
            Winner { id: third; place: 2; Layout.preferredHeight: 300 }
        }

        Button { id: prizes; visible: false; compact: true; kind: Button.Secondary; icon: "gift"; key: "Tournament_501"; Layout.alignment: Qt.AlignHCenter }

        Item {
            implicitHeight: 48
            Layout.fillWidth: true

            Caption { width: 132; height: parent.height; align: Qt.AlignCenter; key: "Tournament_502" }
            Caption { x: 234; height: parent.height; key: "MT_TournamentLeaderboard_001" }
            Caption { x: prize.x - width; width: 168; height: parent.height; align: Qt.AlignCenter; key: "MT_TournamentLeaderboard_002" }
            Caption { id: prize; x: parent.width - width - Theme.gap; width: 228; height: parent.height; align: Qt.AlignRight; key: "Tournament_503" }
        }

        RecyclingList {
            id: list

            spacing: Theme.gapSmall
            emptyKey: "MT_TournamentLeaderboard_003"
            emptyIcon: "list-ordered"
            cellTemplate: MT_TournamentLeaderboardCell { }
        }

        RowLayout {
            // The player's own row says how many entries they have played.
            visible: own.visible

            Label { id: mine; bold: true; Layout.fillWidth: true }
            Button { id: all; compact: true; kind: Button.Outline; key: "MT_TournamentLeaderboard_017" }
        }

        MT_TournamentLeaderboardCell {
            id: own

            visible: false
            implicitHeight: 132
            plate { color: MT_Look.accent; edgeWidth: 4; edgeColor: Theme.gold; shadow: 24 }
            Layout.fillWidth: true
        }
    }

    Surface {
        id: stats

        visible: false
        width: 600
        height: 432
        radius: Theme.radius
        color: Theme.cardLight
        colorEnd: Theme.card
        edgeWidth: 3
        edgeColor: MT_Look.accent
        shadow: 30

        Picture { id: statsFace; x: Theme.gapLarge; y: Theme.gapLarge; width: 144; height: 144 }
        RankMedal { id: statsRank; x: statsFace.x + statsFace.width - width / 2; y: statsFace.y + statsFace.height - height / 2; height: 60 }
        Heading { id: statsName; x: 210; y: Theme.gapLarge; width: parent.width - x - 120; height: 72; fitted: true }
        IconButton { id: statsClose; x: parent.width - width - Theme.gapSmall; y: Theme.gapSmall; icon: "x"; kind: Button.Plain; color: Theme.text; key: "MT_TournamentLeaderboard_019" }
        Column {
            x: Theme.gapLarge
            y: 216
            width: parent.width - 2 * x
            spacing: Theme.gapSmall

            Row {
                spacing: Theme.gapSmall

                Icon { name: "map-pin"; side: 42; color: Theme.info; anchors.verticalCenter: parent.verticalCenter }
                Label { id: statsState; width: 480; height: 60; fitted: true }
            }
            Row {
                spacing: Theme.gap

                Caption { key: "MT_TournamentLeaderboard_018"; height: 60 }
                Heading { id: statsPlayed; height: 60; color: Theme.highlight }
            }
        }
    }
}
