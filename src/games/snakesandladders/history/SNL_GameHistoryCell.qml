import Ostrel.Core
import Ostrel.SnakesAndLadders

SNL_GameHistoryCellView {
    dateTimeText: columns.date
    tableIdText: columns.table
    joinFeeText: columns.stake
    winAmountText: columns.result

    GameHistoryColumns { id: columns }
}
