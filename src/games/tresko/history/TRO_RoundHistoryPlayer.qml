import QtQuick
import Ostrel.Ui
import Ostrel.Tresko

// One player of a past round: name and win tag, his amounts, then the dealt cards and the common card with the best
// hand's cards bordered.
TRO_RoundHistoryPlayerView {
    id: row

    readonly property real columnWidth: (width - 2 * Theme.gap - 3 * Theme.gapSmall) / 4

    width: 980
    height: 400
    nameText: name
    nameTextRect: nameRect
    lastStateText: lastState
    amountText: amount
    winLossAmountText: winLoss
    betAmountText: bet
    winAmountText: win
    categoryText: category
    winTagObject: winTag
    commonCard: common
    playerCards: [card0, card1, card2]

    component Slot: TRO_Card { width: 84; height: 116 }
    component Heading: Label { fontSize: Theme.fontSmall; color: Theme.textMuted; height: 40; width: row.columnWidth; fitted: true }
    component Value: Label { fontSize: Theme.fontSmall; height: 44; width: row.columnWidth; fitted: true }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall / 2
        radius: Theme.radiusSmall
        color: Theme.card
        border.width: 3
        border.color: row.winner ? Theme.gold : TRO_GameplayAssets.accent
    }

    Column {
        x: Theme.gap
        y: Theme.gap
        spacing: Theme.gapSmall

        Row {
            spacing: Theme.gap
            height: 48

            Item {
                id: nameRect
                width: 200
                height: 48
                Label { id: name; height: parent.height; bold: true }
            }
            Rectangle {
                id: winTag
                width: 160; height: 48; radius: 24; color: Theme.gold
                Label { anchors.fill: parent; align: Qt.AlignCenter; key: "RoundHistory_010"; color: Theme.ground; bold: true; fontSize: Theme.fontSmall }
            }
            Label { id: category; height: 48; fontSize: Theme.fontSmall; color: Theme.highlight }
        }
        Row {
            spacing: Theme.gapSmall
            Column { Heading { key: "RoundHistory_003" } Value { id: amount } }
            Column { Heading { key: "RoundHistory_004" } Value { id: winLoss } }
            Column { Heading { key: "RoundHistory_005" } Value { id: bet } }
            Column { Heading { key: "RoundHistory_006" } Value { id: win } }
        }
        Row {
            spacing: Theme.gap
            Column {
                spacing: Theme.gapSmall / 2
                Heading { key: "RoundHistory_007"; width: 3 * 84 + 2 * Theme.gapSmall }
                Row { spacing: Theme.gapSmall; Slot { id: card0 } Slot { id: card1 } Slot { id: card2 } }
            }
            Column {
                spacing: Theme.gapSmall / 2
                Heading { key: "RoundHistory_008"; width: 200 }
                Slot { id: common }
            }
            Column {
                spacing: Theme.gapSmall / 2
                Heading { key: "RoundHistory_009"; width: 260 }
                Value { id: lastState; width: 260 }
            }
        }
    }
}
