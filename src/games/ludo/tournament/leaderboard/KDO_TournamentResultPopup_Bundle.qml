import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

KDO_TournamentResultPopupView {
    component Third: Label { width: parent.width / 3; height: parent.height; align: Qt.AlignCenter; fitted: true }
    component Title: Caption { width: parent.width / 3; align: Qt.AlignCenter; fitted: true }

    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    summary: head
    rankText: rank
    prizeMoneyText: prize
    closeButton: frame.closeButton
    leaderboardButton: leaderboard
    winningsButton: winnings
    listScroller: list

    PageFrame {
        id: frame

        titleKey: "KDO_TournamentRank_002"
        accent: KDO_Look.accent
        padding: Theme.gapLarge
        spacing: Theme.gap

        KDO_TournamentSummary { id: head }

        Well {
            implicitHeight: 300
            radius: Theme.radius
            edgeColor: Theme.gold
            Layout.fillWidth: true

            Podium { x: Theme.gap; y: Theme.gap; width: 432; height: 252 }
            Heading { id: rank; x: 492; y: Theme.gap; width: parent.width - x - Theme.gap; height: 84; fitted: true; fontSize: Theme.fontTitle }
            Caption { x: rank.x; y: 120; key: "KDO_TournamentRank_003" }
            Heading { id: prize; x: rank.x; y: 162; width: rank.width; height: 108; fitted: true; fontSize: Theme.fontHuge; color: Theme.highlight }
        }

        Item {
            implicitHeight: 42
            Layout.fillWidth: true

            Title { key: "KDO_TournamentCard_006" }
            Title { x: width; key: "KDO_TournamentLeaderboard_002" }
            Title { x: 2 * width; key: "KDO_TournamentRank_004" }
        }

        RecyclingList {
            id: list

            emptyKey: "KDO_TournamentRank_005"
            emptyIcon: "swords"
            cellTemplate: KDO_TournamentResultCell {
                roundText: round
                pointsText: points
                roomCodeText: room

                Surface { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.cardLight; edgeWidth: 2 }
                Third { id: round; bold: true }
                Third { id: points; x: width; bold: true }
                Third { id: room; x: 2 * width; color: Theme.textMuted }
            }
        }

        ButtonRow {
            Button { id: winnings; kind: Button.Secondary; icon: "gift"; key: "Tournament_501" }
            Button { id: leaderboard; kind: Button.Highlight; icon: "list-ordered"; key: "KDO_TournamentDetails_002" }
        }
    }
}
