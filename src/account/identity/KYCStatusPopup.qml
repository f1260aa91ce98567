import QtQuick
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_KYCStatusPopupView {
    id: view

    animationType: PanelAnimation.PUNCH
    contentRect: status.panel
    card: status

    StatusCard { id: status; popup: view; titleKey: "KYCStatus_501"; processingKey: "KYCStatus_001" }
}
