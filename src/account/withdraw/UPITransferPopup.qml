import QtQuick
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_UPITransferPopupView {
    id: view

    animationType: PanelAnimation.SLIDE_IN_BOTTOM
    contentRect: payout.panel
    form: payout
    upiInputField: address

    PayoutForm {
        id: payout
        popup: view
        titleKey: "Withdraw_504"
        art: Qt.resolvedUrl("art/phone.svg")
        accountFields: Field { id: address; titleKey: "UPI_501"; placeholderKey: "UPI_502"; contentType: Field.Email }
    }
}
