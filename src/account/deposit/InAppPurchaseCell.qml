import QtQuick
import Ostrel.Account
import Ostrel.Ui

OSG_InAppPurchaseCellView {
    id: row

    component Bundle: OSG_InAppPurchaseView {
        coinText: coins
        amountText: price.label
        selectButton: area
        width: (parent.width - 2 * Theme.gap) / 3
        height: parent.height

        TapArea {
            id: area
            anchors.fill: parent
            Accessible.name: coins.plainText

            Surface { anchors.fill: parent; radius: Theme.radius; color: Theme.cardLight; edgeWidth: 3; lip: 7 }
            Label { id: coins; x: Theme.gapSmall; y: Theme.gapLarge; width: parent.width - 2 * x; align: Qt.AlignHCenter; fontSize: Theme.fontTitle; bold: true; fitted: true }
            Badge { id: price; x: Theme.gap; y: 132; width: parent.width - 2 * x; color: Theme.green; label.fontSize: Theme.fontBody }
        }
    }

    inAppPurchaseViews: [first, second, third]

    Row {
        anchors.fill: parent
        spacing: Theme.gap

        Bundle { id: first }
        Bundle { id: second }
        Bundle { id: third }
    }
}
