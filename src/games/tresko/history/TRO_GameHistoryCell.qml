import QtQuick
import Ostrel.Core
import Ostrel.Ui
import Ostrel.Tresko

TRO_GameHistoryCellView {
    dateTimeText: columns.date
    tableIdText: columns.table
    startAmountText: columns.stake
    endAmountText: columns.result
    viewButton: open

    GameHistoryColumns { id: columns; opens: true }
    TapArea { id: open; anchors.fill: parent; Accessible.name: columns.table.plainText }
}
