import QtQuick
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_BankTransferPopupView {
    id: view

    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    contentRect: payout.panel
    form: payout
    accountNumberInputField: number
    ifscCodeInputField: ifsc

    PayoutForm {
        id: payout
        popup: view
        titleKey: "Withdraw_502"
        art: Qt.resolvedUrl("art/bank.svg")
        accountFields: [
            Field { id: number; titleKey: "BankTransfer_501"; placeholderKey: "BankTransfer_502"; contentType: Field.Digits; characterLimit: 24 },
            Field { id: ifsc; titleKey: "BankTransfer_503"; placeholderKey: "BankTransfer_504"; contentType: Field.Alphanumeric; characterLimit: 11; upperCase: true }
        ]
    }
}
