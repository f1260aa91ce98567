import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

// Its plate reaches down as far as it is made to, for what a card adds below `headHeight`.
KDO_TournamentSummaryView {
    id: summary

    readonly property real headHeight: 432
    readonly property alias title: name.plainText
    // What is left free beside the name.
    property real titleRoom: 0

    tournamentNameText: name
    prizePoolText: pool
    entryAmountText: fee
    playersTypeText: players.label
    roundsText: rounds.label
    winnersText: winners.label
    playersCountText: joined
    playersBar: bar
    implicitHeight: headHeight + Theme.gapSmall
    Layout.fillWidth: true

    Surface { anchors.fill: parent; color: Theme.mix(Theme.cardLight, KDO_Look.accent, 0.2); colorEnd: Theme.card; edgeWidth: 3; shadow: 18 }

    Surface {
        width: parent.width
        height: 108
        squareBottom: true
        color: KDO_Look.accent
        colorEnd: Qt.darker(KDO_Look.accent, 1.4)
        edgeWidth: 3

        Heading { id: name; anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge + summary.titleRoom } fitted: true }
    }

    Trophy { x: Theme.gap; y: 120; width: 168; height: 168 }
    Caption { x: pool.x; y: 126; key: "KDO_TournamentCard_003" }
    Heading { id: pool; x: 216; y: 168; width: entry.x - x - Theme.gap; height: 108; fitted: true; fontSize: Theme.fontHuge; color: Theme.highlight }

    Well {
        id: entry

        x: parent.width - width - Theme.gapLarge
        y: 132
        width: 252
        height: 144
        radius: Theme.radiusSmall
        edgeColor: Theme.cardLight

        Caption { y: Theme.gapSmall; width: parent.width; height: 48; align: Qt.AlignCenter; fitted: true; key: "KDO_TournamentCard_004" }
        Heading { id: fee; x: Theme.gapSmall; y: 60; width: parent.width - 2 * x; height: 72; align: Qt.AlignCenter; fitted: true }
    }

    Row {
        x: Theme.gapLarge
        y: 300
        spacing: Theme.margin

        TournamentFact { id: players; icon: "users-round" }
        TournamentFact { id: rounds; icon: "swords" }
        TournamentFact { id: winners; icon: "crown" }
    }

    ProgressBar { id: bar; x: Theme.gapLarge; y: 381; width: joined.x - x - Theme.gap; height: 24; color: Theme.gold }
    Label { id: joined; x: parent.width - width - Theme.gapLarge; anchors.verticalCenter: bar.verticalCenter; bold: true; fontSize: Theme.fontSmall }
}
