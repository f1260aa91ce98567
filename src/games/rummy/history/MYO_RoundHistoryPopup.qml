import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Rummy

// The rounds of one table from the game history.
MYO_RoundHistoryPopupView {
    anchors.fill: parent
    contentRect: frame.panel
    closeButton: frame.closeButton
    listScroller: frame.list
    tableIdText: frame.tableIdText
    dateAndTimeText: frame.dateAndTimeText
    startAmountText: frame.startAmountText
    endAmountText: frame.endAmountText
    roundHeaderHeight: 96

    RoundHistoryFrame {
        id: frame
        accent: MYO_Look.accent
        rowTemplate: MYO_RoundHistoryCell { }
    }
}
