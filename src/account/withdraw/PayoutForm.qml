import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_PayoutForm {
    id: form

    required property MVK_PanelView popup
    property alias titleKey: frame.titleKey
    property alias art: winnings.art
    property alias accountFields: account.data
    readonly property alias panel: frame.panel

    anchors.fill: parent
    closeButton: frame.closeButton
    withdrawButton: withdraw
    saveInfoButton: save
    redeemableAmountText: winnings.figure
    infoText: info
    enterAmountInputField: amount
    verifiedAccountsList: list
    verifiedAccountsObject: verified

    SheetFrame {
        id: frame
        padding: 0
        backdrop.opacity: form.popup.reveal

        ScrollArea {
            padding: Theme.margin
            spacing: Theme.gap

            WinningsCard { id: winnings; key: "Payout_501" }
            AmountField { id: amount; titleKey: "Payout_502"; placeholderKey: "Deposit_001" }
            ColumnLayout {
                id: verified
                spacing: Theme.gapSmall
                visible: false

                Caption { key: "Payout_503"; bold: true; Layout.leftMargin: Theme.gapSmall }
                RecyclingList { id: list; horizontal: true; spacing: Theme.gap; implicitHeight: 180; cellTemplate: VerifiedAccountsCell { } }
            }
            ColumnLayout { id: account; spacing: Theme.gap }
            TickBox { id: save; key: "Payout_504"; Layout.topMargin: -Theme.gapSmall; Layout.bottomMargin: -Theme.gap }
            // Its line is kept free, so that the button stays under the finger when a text appears.
            Caption { id: info; color: Theme.danger; bold: true; fitted: true; align: Qt.AlignCenter; Layout.preferredHeight: 48 }
            Button { id: withdraw; key: "Wallet_507" }
        }
    }
}
