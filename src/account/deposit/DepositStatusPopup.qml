import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_DepositStatusPopupView {
    id: view

    animationType: PanelAnimation.PUNCH
    contentRect: status.panel
    card: status
    checkStatusButton: check
    statusTimeout: countdown

    StatusCard {
        id: status
        popup: view
        titleKey: "DepositStatus_501"
        processingKey: "DepositStatus_001"

        Button { id: check; kind: Button.Secondary; icon: "refresh-cw"; visible: false; Layout.fillWidth: true }
    }
    MVK_Countdown { id: countdown }
}
