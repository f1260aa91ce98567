import Ostrel.Core
import Ostrel.Jinsor

JNS_GameHistoryCellView {
    dateTimeText: columns.date
    roundText: columns.table
    betAmountText: columns.stake
    cashoutText: columns.result

    GameHistoryColumns { id: columns }
}
