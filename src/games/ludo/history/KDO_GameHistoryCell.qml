import Ostrel.Core
import Ostrel.Ludo

KDO_GameHistoryCellView {
    dateTimeText: columns.date
    tableIdText: columns.table
    entryAmountText: columns.stake
    winOrLossText: columns.result

    GameHistoryColumns { id: columns }
}
