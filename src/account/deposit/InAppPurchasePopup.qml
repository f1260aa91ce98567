import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_InAppPurchasePopupView {
    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    listScroller: list
    amountToPayText: price
    selectedAmountText: summary
    inputField: coins
    addButton: add
    closeButton: frame.closeButton
    blockerButton: sheet.backdrop.button
    blockerCloseButton: sheet.closeButton
    sheetObject: sheet
    blockerImage: sheet.backdrop
    paymentOptionsRect: sheet.panel
    paymentButtons: buttons
    rateCover: rate

    PageFrame {
        id: frame
        titleKey: "Wallet_505"

        RateCover { id: rate; contentObject: shop; visible: !shop.visible; Layout.fillWidth: true; Layout.fillHeight: true }
        ColumnLayout {
            id: shop
            spacing: Theme.gap
            visible: false

            Picture { source: "art/coins.svg"; Layout.fillWidth: true; Layout.preferredHeight: 0.18 * frame.height }
            Heading { key: "InAppPurchase_504" }
            RecyclingList { id: list; spacing: Theme.gap; cellTemplate: InAppPurchaseCell { } }
            Heading { key: "InAppPurchase_505" }
            AmountField { id: coins; contentType: Field.Digits; placeholderKey: "InAppPurchase_007" }
            Label { id: price; bold: true; color: Theme.highlight; Layout.preferredHeight: 54 }
            Button { id: add; key: "Wallet_505"; icon: "plus" }
        }
    }
    SheetFrame {
        id: sheet
        titleKey: "Deposit_513"
        visible: false
        backdrop.opacity: 0

        Card {
            sunken: true

            Label { id: summary; fontSize: Theme.fontLarge; bold: true; align: Qt.AlignHCenter }
        }
        PaymentButtons { id: buttons }
    }
}
