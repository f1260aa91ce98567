import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_WithdrawPopupView {
    id: popup

    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    contentRect: frame.panel
    closeButton: frame.closeButton
    bankTransferButton: bank
    upiButton: upi
    tdsKnowMoreButton: tax
    bankTransferText: bankMinimum.figure
    upiText: upiMinimum.figure
    autoTransferLimitText: maximum.figure
    maxWithdrawalsPerDayLimitText: perDay.figure

    SheetFrame {
        id: frame
        titleKey: "Withdraw_501"
        padding: 0
        backdrop.opacity: popup.reveal

        ScrollArea {
            padding: Theme.margin

            ButtonRow {
                OptionTile { id: bank; art: Qt.resolvedUrl("art/bank.svg"); key: "Withdraw_502"; hintKey: "Withdraw_503" }
                OptionTile { id: upi; art: Qt.resolvedUrl("art/phone.svg"); key: "Withdraw_504"; hintKey: "Withdraw_505" }
            }
            Card {
                sunken: true
                spacing: Theme.gapSmall

                FigureRow { id: bankMinimum; key: "Withdraw_506" }
                FigureRow { id: upiMinimum; key: "Withdraw_507" }
                FigureRow { id: maximum; key: "Withdraw_508" }
                FigureRow { id: perDay; key: "Withdraw_509" }
            }
            RowLayout {
                spacing: Theme.gap

                Caption { key: "Withdraw_510"; Layout.fillWidth: true }
                Button { id: tax; kind: Button.Outline; compact: true; key: "Common_021" }
            }
        }
    }
}
