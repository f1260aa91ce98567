import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Platform
import Ostrel.Ui

// `belowAmount` stands under the amount, and `cover` is shown while the form is not.
OSG_DepositForm {
    id: form

    property alias titleKey: frame.titleKey
    property alias amountKey: firstStep.key
    property alias belowAmount: extras.data
    property alias cover: coverArea.data
    readonly property alias content: area
    property alias contentShown: area.visible
    readonly property alias panel: frame.panel

    anchors.fill: parent
    closeButton: frame.closeButton
    clearAmountButton: clearAmount
    inputCouponButton: toggle
    clearCouponButton: clearCode
    applyCouponsButton: apply
    removeCouponsButton: remove
    amountInputField: amount
    couponInputField: code
    couponList: list
    inputCouponRect: entry
    couponsRect: offers
    couponsFrameObject: coupons
    appliedCouponCellView: applied
    paymentButtons: buttons
    confettiParticles: confetti

    PageFrame {
        id: frame
        padding: 0

        Item { id: coverArea; visible: !area.visible; Layout.fillWidth: true; Layout.fillHeight: true }
        ScrollArea {
            id: area
            padding: Theme.margin
            spacing: Theme.gap

            StepHeading { id: firstStep; number: "1" }
            AmountField {
                id: amount
                contentType: Field.Digits

                IconButton { id: clearAmount; kind: Button.Plain; icon: "x"; key: "Deposit_503" }
            }
            ColumnLayout { id: extras; spacing: 0 }
            ColumnLayout {
                id: coupons
                spacing: Theme.gapSmall

                StepHeading {
                    number: "2"
                    key: applied.visible ? "Deposit_505" : "Deposit_504"
                    Layout.preferredHeight: Theme.target

                    Button {
                        id: toggle
                        kind: Button.Outline
                        compact: true
                        key: form.couponInputFieldOpen ? "Deposit_507" : "Deposit_506"
                        icon: form.couponInputFieldOpen ? "x" : "keyboard"
                    }
                    Button { id: remove; kind: Button.Danger; compact: true; key: "Deposit_508" }
                }
                Item {
                    id: offers
                    clip: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: applied.implicitHeight

                    RecyclingList { id: list; width: parent.width; height: parent.height; horizontal: true; spacing: Theme.gap; cellTemplate: CouponsCell { } }
                    Card {
                        id: entry
                        width: parent.width
                        height: parent.height
                        visible: false
                        shadow: 0

                        Field {
                            id: code
                            placeholderKey: "Deposit_509"
                            icon: "ticket-percent"
                            upperCase: true
                            characterLimit: 32

                            IconButton { id: clearCode; kind: Button.Plain; icon: "x"; key: "Deposit_503" }
                        }
                        Button { id: apply; kind: Button.Highlight; key: "Common_017" }
                    }
                }
                CouponsCell { id: applied; Layout.fillWidth: true }
            }
            StepHeading { number: coupons.visible ? "3" : "2"; key: "Deposit_513"; Layout.topMargin: Theme.gap }
            PaymentButtons { id: buttons }
            RowLayout {
                spacing: Theme.gapSmall
                Layout.alignment: Qt.AlignHCenter

                Icon { name: "shield-check"; side: 42; color: Theme.success }
                Caption { key: "Deposit_514" }
            }
            Embedded { name: "SafeAndSecureFooter"; visible: !coupons.visible; Layout.fillWidth: true; Layout.topMargin: Theme.margin }
        }
    }
    Confetti { id: confetti; anchors.fill: parent }
}
