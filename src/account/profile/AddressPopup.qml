import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_AddressPopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    saveButton: save
    saveButtonLoader: MVK_ButtonLoader { button: save }
    stateButton: region
    statePlaceholderText: region.value
    addressInput: street
    cityInput: city
    pincodeInput: pincode

    DialogFrame {
        id: frame

        titleKey: "Address_501"
        spacing: Theme.gap
        backdrop.opacity: popup.reveal

        Picture { source: "art/home.svg"; Layout.fillWidth: true; Layout.preferredHeight: 216 }
        Label { key: "Address_502"; align: Qt.AlignHCenter }
        Field { id: street; icon: "house"; titleKey: "Address_503" }
        Field { id: city; icon: "building"; titleKey: "Address_504" }
        StateButton { id: region }
        Field { id: pincode; icon: "mailbox"; titleKey: "Address_505"; placeholderKey: "Address_506"; contentType: Field.Digits; characterLimit: 6 }
        Button { id: save; key: "State_504"; Layout.topMargin: Theme.gapSmall }
    }
}
