import QtQuick
import Ostrel.Ui
import Ostrel.Tresko

// One round: its number and time, then each player's row.
TRO_RoundHistoryCellView {
    id: cell

    width: parent ? parent.width : 1000
    height: childrenRect.height
    textsRect: header
    roundNumberText: roundNumber
    roundDateTimeText: time
    playerViews: [player0, player1, player2, player3, player4, player5]

    Column {
        width: cell.width

        Item {
            id: header

            width: parent.width
            height: 96

            Label { id: roundNumber; x: Theme.gap; width: parent.width * 0.5; height: parent.height; bold: true; fitted: true }
            Label { id: time; anchors.right: parent.right; anchors.rightMargin: Theme.gap; width: parent.width * 0.45; height: parent.height; align: Qt.AlignRight | Qt.AlignVCenter; fontSize: Theme.fontSmall; color: Theme.textMuted }
        }
        TRO_RoundHistoryPlayer { id: player0; width: cell.width; visible: false }
        TRO_RoundHistoryPlayer { id: player1; width: cell.width; visible: false }
        TRO_RoundHistoryPlayer { id: player2; width: cell.width; visible: false }
        TRO_RoundHistoryPlayer { id: player3; width: cell.width; visible: false }
        TRO_RoundHistoryPlayer { id: player4; width: cell.width; visible: false }
        TRO_RoundHistoryPlayer { id: player5; width: cell.width; visible: false }
    }
}
