import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

KDO_TournamentLostScreenView {
    component Title: Heading { align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontHuge }
    component Hint: Label { align: Qt.AlignHCenter; color: Theme.textMuted; Layout.topMargin: -Theme.gap; Layout.bottomMargin: Theme.gap }

    banner: heading
    losePanel: lost
    prizeMoneyText: pool.label
    winPanel: won
    rankText: rank.label
    winAmountText: amount.label
    winningsButton: winnings
    loadingPanel: spinner

    KDO_TournamentScreen {
        KDO_RoundBanner { id: heading; tone: Theme.red }

        ColumnLayout {
            id: lost

            spacing: Theme.gap

            Picture { source: "qrc:/bundles/ludo/art/lost.svg"; Layout.fillWidth: true; Layout.fillHeight: true }
            Title { key: "KDO_TournamentLost_501" }
            Hint { key: "KDO_TournamentLost_502" }

            KDO_TournamentFigure {
                id: pool

                key: "KDO_TournamentCard_003"
                label.color: Theme.highlight
                Layout.fillWidth: true

                Spinner { id: spinner; x: parent.width - width - Theme.gapLarge; anchors.verticalCenter: parent.verticalCenter; side: 72 }
            }
        }

        ColumnLayout {
            id: won

            visible: false
            spacing: Theme.gap

            Podium { Layout.fillWidth: true; Layout.fillHeight: true }
            Title { key: "KDO_TournamentLost_503"; color: Theme.success }
            Hint { key: "KDO_TournamentLost_504" }

            ButtonRow {
                KDO_TournamentFigure { id: rank; key: "KDO_TournamentRank_001" }
                KDO_TournamentFigure { id: amount; key: "KDO_TournamentRank_003"; label.color: Theme.highlight }
            }
        }

        Button { id: winnings; kind: Button.Secondary; icon: "gift"; key: "Tournament_501" }
    }
}
