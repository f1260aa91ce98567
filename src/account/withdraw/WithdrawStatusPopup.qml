import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_WithdrawStatusPopupView {
    id: view

    animationType: PanelAnimation.PUNCH
    contentRect: status.panel
    card: status
    rateUsButton: rate

    StatusCard {
        id: status
        popup: view
        titleKey: "WithdrawStatus_501"
        processingKey: "WithdrawStatus_001"

        Button { id: rate; kind: Button.Highlight; key: "Status_502"; icon: "star"; visible: false; Layout.fillWidth: true }
    }
}
