import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_StatePopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    saveButton: save
    saveButtonLoader: MVK_ButtonLoader { button: save }
    termsAndConditionsButton: terms
    stateDropdown: states
    infoText: restricted
    infoObject: notice

    DialogFrame {
        id: frame
        titleKey: "State_501"
        spacing: Theme.gap
        backdrop.opacity: popup.reveal

        Picture { source: "art/map.svg"; Layout.fillWidth: true; Layout.preferredHeight: 300 }
        Label { key: "State_502"; align: Qt.AlignHCenter }
        DropDown { id: states }
        Card {
            id: notice
            sunken: true
            spacing: 6

            Caption { key: "State_503"; color: Theme.warning; bold: true }
            Caption { id: restricted }
        }
        Button { id: save; key: "State_504"; Layout.topMargin: Theme.gapSmall }
        Button { id: terms; kind: Button.Plain; key: "Profile_015"; Layout.bottomMargin: -Theme.gap }
    }
}
