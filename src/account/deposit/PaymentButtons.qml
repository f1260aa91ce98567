import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

OSG_PaymentButtons {
    upiButton: upi
    netBankingButton: others
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap

        Button { id: upi; key: "Deposit_511"; icon: "smartphone" }
        Button { id: others; key: "Deposit_512"; icon: "credit-card"; kind: upi.visible ? Button.Secondary : Button.Primary }
    }
}
