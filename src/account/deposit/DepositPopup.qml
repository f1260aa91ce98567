import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_DepositPopupView {
    component QuickAdd: Button {
        kind: Button.Secondary
        compact: true
        color: Theme.cardLight
        padding: Theme.gapSmall
        visible: text !== ""
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.target
    }

    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: deposit.panel
    form: deposit
    amountButtons: [first, second, third, fourth, fifth, sixth]

    DepositForm {
        id: deposit
        titleKey: "Wallet_504"
        amountKey: "Deposit_501"
        placeholderKey: "Deposit_001"
        belowAmount: GridLayout {
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: 0

            QuickAdd { id: first }
            QuickAdd { id: second }
            QuickAdd { id: third }
            QuickAdd { id: fourth }
            QuickAdd { id: fifth }
            QuickAdd { id: sixth }
        }
    }
}
