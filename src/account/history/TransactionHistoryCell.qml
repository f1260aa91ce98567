import QtQuick
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_TransactionHistoryCellView {
    dateAndTimeText: date
    amountText: amount
    viewButton: open

    HistoryPlate { }
    Caption { id: date; x: Theme.gap; width: 264; height: parent.height }
    Label {
        id: amount

        anchors { left: date.right; right: parent.right; rightMargin: 264 }
        height: parent.height
        align: Qt.AlignRight
        fitted: true
        bold: true
    }
    Button {
        id: open

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 192
        face.height: 78
        compact: true
        kind: Button.Secondary
        key: "Common_023"
    }
}
