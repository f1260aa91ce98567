import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Rummy

// One player of a round in the round history.
MYO_RoundHistoryPlayerView {
    id: row

    readonly property real cardWidth: 64

    width: 980
    height: 340
    nameText: name
    winLossAmountText: amount
    outcomeText: outcome
    scoreText: score
    statusText: status
    winTagObject: winTag
    wildCard: wild
    playerCards: [card0, card1, card2, card3, card4, card5, card6, card7, card8, card9, card10, card11, card12, card13]

    component Slot: MYO_RoundHistoryCardView {
        width: row.cardWidth
        height: row.cardWidth * 1.39
        visible: false
        cardImage: face
        gameplayAssets: MYO_GameplayAssets
        CardFace { id: face; anchors.fill: parent }
    }
    component Heading: Label { fontSize: Theme.fontSmall; color: Theme.textMuted; height: 40; width: 220 }
    component Value: Label { fontSize: Theme.fontSmall; height: 44; width: 220; fitted: true }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall / 2
        radius: Theme.radiusSmall
        color: Theme.card
        border.width: 3
        border.color: row.winner ? Theme.gold : Theme.blue
    }

    Column {
        x: Theme.gap
        y: Theme.gap
        spacing: Theme.gapSmall

        Row {
            spacing: Theme.gap
            Label { id: name; width: 360; height: 48; bold: true; fitted: true }
            Rectangle {
                id: winTag
                width: 160; height: 48; radius: 24; color: Theme.gold
                Label { anchors.fill: parent; align: Qt.AlignCenter; key: "RoundHistory_010"; color: Theme.ground; bold: true; fontSize: Theme.fontSmall }
            }
        }
        Row {
            spacing: Theme.gap
            Column { Heading { key: "RoundHistory_004" } Value { id: amount } }
            Column { Heading { key: "RoundHistory_014" } Value { id: outcome } }
            Column { Heading { key: "RoundHistory_013" } Value { id: score } }
            Column { Heading { key: "RoundHistory_015" } Value { id: status } }
        }
        Row {
            spacing: Theme.gap
            Column {
                spacing: Theme.gapSmall / 2
                Heading { key: "RoundHistory_016" }
                Row {
                    spacing: -row.cardWidth * 0.35
                    Slot { id: card0 } Slot { id: card1 } Slot { id: card2 } Slot { id: card3 } Slot { id: card4 }
                    Slot { id: card5 } Slot { id: card6 } Slot { id: card7 } Slot { id: card8 } Slot { id: card9 }
                    Slot { id: card10 } Slot { id: card11 } Slot { id: card12 } Slot { id: card13 }
                }
            }
            Column {
                spacing: Theme.gapSmall / 2
                Heading { key: "RoundHistory_017"; width: 160 }
                Slot { id: wild; visible: true }
            }
        }
    }
}
