import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

KDO_BingoScreenView {
    banner: heading
    nextRoundText: next
    totalPlayersText: joined.label
    totalPrizeText: pool.label
    countdown: wait
    startTimeText: wait.label
    loading: spinner
    playButton: play

    KDO_TournamentScreen {
        KDO_RoundBanner { id: heading }
        Picture { source: "qrc:/bundles/ludo/art/qualified.svg"; Layout.fillWidth: true; Layout.fillHeight: true }
        Heading { key: "KDO_TournamentBingo_001"; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontHuge; color: Theme.success }
        Heading { id: next; align: Qt.AlignHCenter; fitted: true; Layout.topMargin: -Theme.gap; Layout.bottomMargin: Theme.gap }

        ButtonRow {
            KDO_TournamentFigure { id: joined; key: "KDO_TournamentBingo_002" }
            KDO_TournamentFigure { id: pool; key: "KDO_TournamentCard_003"; label.color: Theme.highlight }
        }

        Item {
            implicitHeight: 156
            Layout.fillWidth: true

            Spinner { id: spinner; anchors.centerIn: parent }
            KDO_TournamentFigure { id: wait; anchors.fill: parent; visible: false; edgeColor: Theme.gold; key: "KDO_TournamentBingo_004" }
            Button { id: play; anchors.centerIn: parent; width: parent.width; visible: false; icon: "play"; key: "KDO_TournamentBingo_005" }
        }
    }
}
