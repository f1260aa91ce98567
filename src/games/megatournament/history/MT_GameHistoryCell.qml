import QtQuick
import Ostrel.Core
import Ostrel.MegaTournament
import Ostrel.Ui

MT_GameHistoryCellView {
    dateTimeText: columns.date
    tournamentIdText: columns.table
    joinFeeText: columns.stake
    winAmountText: columns.result
    viewButton: open

    TapArea {
        id: open

        anchors.fill: parent
        Accessible.name: columns.table.plainText

        GameHistoryColumns { id: columns; opens: true }
    }
}
