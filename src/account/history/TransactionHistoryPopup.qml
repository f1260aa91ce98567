import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_TransactionHistoryPopupView {
    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    listScroller: list
    tabs: kinds

    PageFrame {
        id: frame

        titleKey: "TransactionHistory_501"
        padding: Theme.gapLarge
        spacing: Theme.gap

        Tabs {
            id: kinds

            keys: ["TransactionHistory_502", "TransactionHistory_503", "TransactionHistory_504", "TransactionHistory_505"]
        }
        Item {
            implicitHeight: 48
            Layout.fillWidth: true
            Layout.bottomMargin: -Theme.gapSmall

            Caption { x: Theme.gap; key: "GameHistory_502" }
            Caption { anchors { right: parent.right; rightMargin: 264 } key: "TransactionHistory_506" }
        }
        RecyclingList {
            id: list

            spacing: 0
            emptyKey: "TransactionHistory_507"
            emptyIcon: "receipt-text"
            cellTemplate: TransactionHistoryCell { }
        }
    }
}
