import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Tresko

// The rounds of one table from the game history.
TRO_RoundHistoryPopupView {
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
        accent: TRO_GameplayAssets.accent
        rowTemplate: TRO_RoundHistoryCell { }
    }
}
