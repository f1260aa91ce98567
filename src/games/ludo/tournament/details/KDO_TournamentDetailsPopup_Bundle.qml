import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

KDO_TournamentDetailsPopupView {
    component Colour: Chip {
        id: choice

        property int number
        readonly property alias pawn: figure

        color: Theme.info
        implicitHeight: 204
        Accessible.name: objectName

        Picture { id: figure; anchors.centerIn: parent; width: 108; height: 138; source: KDO_Look.pawns[choice.number] }
    }
    component Section: ColumnLayout { anchors.centerIn: parent; width: parent.width; spacing: Theme.gap; visible: false }

    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    summary: head
    durationText: length.label
    walletText: wallet.label
    closeButton: frame.closeButton
    walletButton: wallet
    rulesButton: rules
    leaderboardButton: leaderboard
    winningsButton: winnings
    shareButton: share
    joinButton: join
    playButton: play
    loader: spinner
    openSection: open
    timerText: closesIn
    betCalculationText: breakdown
    colourSelectionToggles: [blue, red, yellow, green]
    gotiImagesList: [blue.pawn, red.pawn, yellow.pawn, green.pawn]
    animationSection: joined
    afterJoinedText: standing
    tournamentStart: hint
    animationDurationText: startsIn
    startMarker: marker
    animationDurationImage: ring
    durationDialerImage: pointer
    gotiColor: ownPawn
    lostSection: lost
    afterLoseTimerText: startedAt
    lostPlayerLeaderboardButton: standings

    ToggleGroup { id: colours }

    PageFrame {
        id: frame

        titleKey: "KDO_TournamentDetails_001"
        accent: KDO_Look.accent
        padding: Theme.gapLarge
        spacing: Theme.gap

        KDO_TournamentSummary {
            id: head

            titleRoom: length.width

            Badge { id: length; x: parent.width - width - Theme.gap; y: 27; icon: "timer"; color: Theme.well; visible: text !== "" }
        }

        ButtonRow {
            KDO_TournamentShortcut { id: winnings; icon: "gift"; key: "Tournament_501" }
            KDO_TournamentShortcut { id: leaderboard; icon: "list-ordered"; key: "KDO_TournamentDetails_002" }
            KDO_TournamentShortcut { id: rules; icon: "book-open"; key: "KDO_TournamentDetails_003" }
            KDO_TournamentShortcut { id: share; icon: "share-2"; key: "KDO_TournamentDetails_501" }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner { id: spinner; anchors.centerIn: parent }

            Section {
                id: open

                Caption { key: "KDO_TournamentDetails_004"; align: Qt.AlignHCenter; fontSize: Theme.fontBody }
                Heading { id: closesIn; align: Qt.AlignHCenter; fontSize: Theme.fontHuge; Layout.topMargin: -Theme.gap }
                Label { key: "KDO_TournamentDetails_005"; bold: true }

                ButtonRow {
                    Layout.topMargin: -Theme.gap

                    Colour { id: blue; objectName: "Blue"; number: 0; group: colours }
                    Colour { id: red; objectName: "Red"; number: 1; group: colours }
                    Colour { id: yellow; objectName: "Yellow"; number: 2; group: colours }
                    Colour { id: green; objectName: "Green"; number: 3; group: colours }
                }

                Card {
                    sunken: true
                    edgeWidth: 3
                    edgeColor: Theme.cardLight
                    padding: Theme.gap
                    spacing: Theme.gapSmall

                    RowLayout {
                        Label { key: "KDO_TournamentDetails_006"; Layout.fillWidth: true }
                        Button { id: wallet; compact: true; kind: Button.Secondary; icon: "wallet" }
                    }

                    Divider { }
                    Caption { id: breakdown; align: Qt.AlignHCenter }
                }
            }

            Section {
                id: joined

                Item {
                    implicitWidth: 552
                    implicitHeight: 552
                    Layout.alignment: Qt.AlignHCenter

                    Well { anchors.fill: parent; radius: width / 2; edgeColor: Theme.cardLight }
                    Ring { anchors.fill: parent; tint: Theme.cardLight }
                    Ring { id: ring; anchors.fill: parent; tint: Theme.gold }

                    Item {
                        id: pointer

                        anchors.fill: parent

                        Surface { anchors.horizontalCenter: parent.horizontalCenter; y: -6; width: 72; height: 72; color: Theme.text; shadow: 18 }
                    }

                    Item {
                        id: marker

                        anchors.fill: parent

                        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 126; side: 96; name: "flag"; color: Theme.info }
                        Heading { id: startsIn; x: 84; y: 234; width: parent.width - 2 * x; height: 96; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontTitle }
                        Caption { y: 330; width: parent.width; align: Qt.AlignHCenter; key: "KDO_TournamentDetails_007" }
                    }

                    Picture { id: ownPawn; anchors.centerIn: parent; width: 240; height: 312 }
                }

                Heading { id: standing; align: Qt.AlignHCenter }
                Label { id: hint; align: Qt.AlignHCenter; color: "#F5E8B7" }
            }

            Section {
                id: lost

                Picture { source: "qrc:/bundles/ludo/art/lost.svg"; Layout.fillWidth: true; Layout.preferredHeight: 420 }
                Heading { key: "KDO_TournamentDetails_503"; align: Qt.AlignHCenter }
                Caption { key: "KDO_TournamentDetails_008"; align: Qt.AlignHCenter }
                Label { id: startedAt; align: Qt.AlignHCenter; bold: true; Layout.topMargin: -Theme.gapSmall }
            }
        }

        Button { id: join; key: "KDO_TournamentCard_005"; interactable: false }
        Button { id: play; visible: false; icon: "play"; key: "KDO_TournamentBingo_005" }
        Button { id: standings; visible: false; kind: Button.Secondary; key: "KDO_TournamentDetails_002" }
    }
}
