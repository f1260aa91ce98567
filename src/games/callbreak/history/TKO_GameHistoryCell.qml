import QtQuick
import Ostrel.Callbreak
import Ostrel.Core
import Ostrel.Ui

TKO_GameHistoryCellView {
    dateTimeText: columns.date
    tableIdText: columns.table
    entryAmountText: columns.stake
    winOrLossText: columns.result
    viewButton: open

    GameHistoryColumns { id: columns; opens: true }
    TapArea { id: open; anchors.fill: parent; Accessible.name: columns.table.plainText }
}
