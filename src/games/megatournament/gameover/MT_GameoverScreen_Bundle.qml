import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.MegaTournament
import Ostrel.Ui

MT_GameoverScreenView {
    id: screen

    component Figure: Card {
        property alias key: caption.key
        property alias value: amount

        sunken: true
        edgeWidth: 3
        edgeColor: Theme.cardLight
        spacing: 0
        // Equal columns, whatever the captions' lengths.
        Layout.preferredWidth: 1
        Layout.fillWidth: true

        Caption { id: caption; align: Qt.AlignHCenter; fitted: true }
        Heading { id: amount; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontTitle; color: Theme.highlight }
    }

    playAgainButton: again
    leaderboardButton: leaderboard
    winningsButton: winnings
    closeButton: close
    globalHighScoreText: best.value
    yourHighScoreText: mine.value
    remainingEntries: left.value
    rankText: rank.value
    tableIdText: code
    timerText: clock.label
    timerObject: clock

    Background { accent: MT_Look.accent }

    IconButton { id: close; objectName: "closeButton"; x: Theme.gap; y: 12; icon: "home"; key: "MT_Gameover_007"; color: MT_Look.accent }

    ColumnLayout {
        anchors.centerIn: parent
        width: 900
        spacing: Theme.gap

        Trophy { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 240; Layout.preferredHeight: 240 }
        Heading { key: "MT_Gameover_001"; align: Qt.AlignHCenter; fontSize: Theme.fontHuge; color: Theme.gold; Layout.fillWidth: true }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 9

            Caption { key: "MT_GamePlay_002" }
            Caption { id: code; objectName: "tableIdText"; bold: true; color: Theme.highlight }
        }

        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Layout.fillWidth: true

            Figure { id: mine; key: "MT_Gameover_002"; value.objectName: "yourHighScoreText" }
            Figure { id: best; key: "MT_Gameover_003"; value.objectName: "globalHighScoreText" }
            Figure { id: rank; key: "MT_Gameover_004"; value.objectName: "rankText" }
            Figure { id: left; key: "MT_Gameover_005"; value.objectName: "remainingEntries" }
        }

        Row {
            id: clock

            readonly property alias label: countdown.label

            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            Caption { height: countdown.height; key: "MT_TournamentLeaderboard_013"; color: Theme.textMuted }
            Badge { id: countdown; icon: "timer"; color: Theme.accent }
        }

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Button { id: leaderboard; objectName: "leaderboardButton"; kind: Button.Secondary; icon: "list-ordered"; key: "MT_TournamentDetails_002"; Layout.preferredWidth: 1; Layout.fillWidth: true }
            Button { id: winnings; objectName: "winningsButton"; kind: Button.Secondary; icon: "gift"; key: "Tournament_501"; Layout.preferredWidth: 1; Layout.fillWidth: true }
        }

        Button { id: again; objectName: "playAgainButton"; icon: "play"; key: "MT_Gameover_006"; Layout.fillWidth: true }
    }
}
