import QtQuick
import Ostrel.Ui
import Ostrel.Rummy

// One round: its id and time, then each player's row.
MYO_RoundHistoryCellView {
    id: cell

    width: parent ? parent.width : 1000
    height: childrenRect.height
    textsRect: header
    roundIdText: roundId
    roundTimeText: time
    players: [player0, player1, player2, player3, player4, player5]

    Column {
        width: cell.width

        Item {
            id: header

            width: parent.width
            height: 96

            Label { id: roundId; x: Theme.gap; width: parent.width * 0.6; height: parent.height; bold: true; fitted: true; color: Theme.textMuted }
            Label { id: time; anchors.right: parent.right; anchors.rightMargin: Theme.gap; width: parent.width * 0.35; height: parent.height; align: Qt.AlignRight | Qt.AlignVCenter; fontSize: Theme.fontSmall; color: Theme.textMuted }
        }
        MYO_RoundHistoryPlayer { id: player0; visible: false }
        MYO_RoundHistoryPlayer { id: player1; visible: false }
        MYO_RoundHistoryPlayer { id: player2; visible: false }
        MYO_RoundHistoryPlayer { id: player3; visible: false }
        MYO_RoundHistoryPlayer { id: player4; visible: false }
        MYO_RoundHistoryPlayer { id: player5; visible: false }
    }
}
