import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.MegaTournament
import Ostrel.Ui

MT_TournamentDetailsPopupView {
    component Shortcut: Button { kind: Button.Secondary; compact: true; iconSide: 48; Layout.fillWidth: true }
    component Figure: Card {
        property alias key: caption.key
        property alias value: amount

        sunken: true
        edgeWidth: 3
        edgeColor: Theme.cardLight
        spacing: 0
        Layout.fillWidth: true

        Caption { id: caption; align: Qt.AlignHCenter; fitted: true }
        Heading { id: amount; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontTitle; color: Theme.highlight }
    }

    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closebutton: close
    tournamenttLeaderBoardButton: leaderboard
    winningsButton: winnings
    playButton: play
    myEntriesButton: entries
    yourScoreValueText: mine.value
    highScoreValueText: top.value
    numberEntriesRemainingText: left.value
    moneyDeductionText: split
    tournamentCompletionText: ended
    totalWinningsText: won.value
    timerText: countdown
    timerHeaderText: countdownHeading
    liveObject: left
    completedObject: won
    tournamentCardView: card

    headerView: header

    PageFrame {
        id: frame

        // The application's header takes the top, with the way back and the title under it.
        headed: false
        accent: MT_Look.accent
        padding: Theme.gapLarge
        spacing: Theme.gap

        Header {
            id: header

            accent: MT_Look.accent
            autoInitialize: false
            Layout.fillWidth: true
            Layout.leftMargin: -frame.padding
            Layout.rightMargin: -frame.padding
            Layout.topMargin: -frame.padding
        }

        RowLayout {
            spacing: Theme.gapSmall

            IconButton { id: close; objectName: "closeButton"; icon: "chevron-left"; key: "Frame_502"; color: Qt.darker(MT_Look.accent, 1.5) }
            Heading { key: "MT_TournamentDetails_001"; fitted: true; fontSize: Theme.fontTitle; Layout.fillWidth: true }
        }

        MT_TournamentCard { id: card; embedded: true; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }

        RowLayout {
            spacing: Theme.gapSmall

            Shortcut { id: winnings; icon: "gift"; key: "Tournament_501" }
            Shortcut { id: leaderboard; icon: "list-ordered"; key: "MT_TournamentDetails_002" }
            Shortcut { id: entries; icon: "ticket"; key: "MT_TournamentDetails_003" }
        }

        RowLayout {
            spacing: Theme.gap

            Figure { id: mine; key: "MT_TournamentDetails_004" }
            Figure { id: top; key: "MT_TournamentDetails_005" }
            Figure { id: left; key: "MT_TournamentDetails_006" }
            Figure { id: won; key: "MT_TournamentDetails_007" }
        }

        Card {
            sunken: true
            edgeWidth: 3
            edgeColor: Theme.cardLight
            spacing: 0

            Caption { id: countdownHeading; align: Qt.AlignHCenter }
            Heading { id: countdown; align: Qt.AlignHCenter; fontSize: Theme.fontTitle; color: Theme.success }
        }

        Label { id: ended; key: "MT_TournamentDetails_008"; align: Qt.AlignHCenter; bold: true; color: Theme.danger }

        Item { Layout.fillHeight: true }

        Caption { id: split; align: Qt.AlignHCenter }
        Button { id: play; icon: "play"; key: "MT_TournamentDetails_009" }
    }
}
