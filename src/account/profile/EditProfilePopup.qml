import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_EditProfilePopupView {
    component Entry: Field {
        id: entry

        Icon { width: 90; side: 42; name: entry.interactable ? "pencil" : "lock"; color: Theme.textMuted }
    }

    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    saveButton: save
    saveButtonLoader: MVK_ButtonLoader { button: save }
    editButton: portrait
    stateButton: region
    statePlaceholderText: region.value
    nameInput: name
    usernameInput: username
    mobileInput: mobile
    emailInput: email
    avatarImage: avatar
    disclaimerTextObject: disclaimer

    PageFrame {
        id: frame

        titleKey: "EditProfile_501"
        spacing: Theme.gap

        TapArea {
            id: portrait

            implicitWidth: 288
            implicitHeight: 288
            Layout.alignment: Qt.AlignHCenter
            Accessible.name: badge.label.plainText

            Avatar { id: avatar; x: 12; side: 264 }
            Badge { id: badge; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } icon: "pencil"; key: "EditProfile_509"; color: Theme.gold }
        }
        Entry { id: name; icon: "user-round"; titleKey: "EditProfile_502"; placeholderKey: "EditProfile_507" }
        Entry { id: email; icon: "mail"; titleKey: "EditProfile_505"; placeholderKey: "EditProfile_508"; contentType: Field.Email }
        Entry { id: username; icon: "at-sign"; titleKey: "EditProfile_503"; interactable: false }
        Entry { id: mobile; icon: "smartphone"; titleKey: "EditProfile_504"; interactable: false }
        StateButton { id: region }
        // The notice takes spare room, so that the button does not move from under the press that ends the editing.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Caption { id: disclaimer; anchors.fill: parent; align: Qt.AlignCenter; key: "EditProfile_510"; color: Theme.warning }
        }
        Button { id: save; key: "State_504" }
    }
}
