import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_ConvertToMainPopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    convertButton: convert
    convertableAmountText: winnings.figure
    infoText: info
    enterAmountInputField: amount

    DialogFrame {
        id: frame
        titleKey: "Wallet_018"
        spacing: Theme.gap
        backdrop.opacity: popup.reveal

        WinningsCard { id: winnings; key: "Convert_501"; art: Qt.resolvedUrl("art/convert.svg") }
        AmountField { id: amount; titleKey: "Convert_502"; placeholderKey: "Deposit_001" }
        Label { id: info; bold: true; fitted: true; color: Theme.success; align: Qt.AlignCenter; Layout.preferredHeight: 60 }
        Button { id: convert; key: "Wallet_508"; icon: "repeat" }
    }
}
