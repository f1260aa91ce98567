import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_DepositCoinsPopupView {
    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: deposit.panel
    form: deposit
    rateCover: rate
    conversionValueText: price

    DepositForm {
        id: deposit
        titleKey: "Wallet_505"
        amountKey: "Deposit_502"
        placeholderKey: "InAppPurchase_007"
        contentShown: false
        cover: RateCover { id: rate; anchors.fill: parent; contentObject: deposit.content }
        belowAmount: Card {
            padding: Theme.gap

            RowLayout {
                spacing: Theme.gapLarge

                Picture { source: "art/coins.svg"; Layout.preferredWidth: 240; Layout.preferredHeight: 240 }
                ColumnLayout {
                    spacing: 0

                    Label { key: price.visible ? "InAppPurchase_005" : "InAppPurchase_503"; color: Theme.textMuted }
                    Label { id: price; visible: text !== ""; fontSize: Theme.fontHuge; bold: true; fitted: true; color: Theme.highlight }
                }
            }
        }
    }
}
