import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_ReferralHistoryPopupView {
    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    listScroller: list
    tabs: kinds
    totalUsersCountText: friends.value
    totalAmontEarnedText: earned.value

    PageFrame {
        id: frame

        titleKey: "ReferAndEarn_506"
        padding: Theme.gapLarge
        spacing: Theme.gap

        ButtonRow {
            StatFigure { id: friends; icon: "users"; key: "ReferAndEarn_508" }
            StatFigure { id: earned; icon: "coins"; key: "ReferAndEarn_509"; ink: Theme.highlight }
        }
        Tabs { id: kinds; keys: ["ReferAndEarn_510", "TransactionHistory_503"] }
        RecyclingList {
            id: list

            spacing: 0
            emptyKey: "ReferAndEarn_511"
            emptyIcon: "user-plus"
            cellTemplate: ReferralHistoryCell { }
        }
    }
}
