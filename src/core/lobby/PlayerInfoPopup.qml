import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui

MVK_PlayerInfoPopupView {
    id: popup

    property alias accent: frame.accent

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    avatarImage: avatar
    countryFlagImage: flag
    nameText: name
    usernameText: username
    mobileNoText: mobile
    ipText: address
    countryNameText: place
    rankText: rank.label
    macthesText: matches.label
    verifiedRect: verified

    DialogFrame {
        id: frame

        titleKey: "Player_Info_501"
        backdrop.opacity: popup.reveal

        RowLayout {
            spacing: Theme.margin

            Avatar { id: avatar; side: 216; Layout.leftMargin: Theme.gapSmall }

            ColumnLayout {
                spacing: Theme.gapSmall

                Heading { id: name; fitted: true; fontSize: Theme.fontTitle }

                RowLayout {
                    spacing: Theme.gapSmall

                    Picture { id: flag; radius: 6; Layout.preferredWidth: 56; Layout.preferredHeight: 42 }
                    Label { id: place; fitted: true; color: Theme.textMuted; Layout.fillWidth: true }
                }

                Badge { id: verified; key: "Player_Info_502"; icon: "badge-check"; color: Theme.green }
            }
        }

        ButtonRow {
            Badge { id: rank; icon: "trophy"; implicitHeight: 96; color: Theme.gold; label.fontSize: Theme.fontBody }
            Badge { id: matches; icon: "dices"; implicitHeight: 96; color: frame.accent; label.fontSize: Theme.fontBody }
        }

        Card {
            sunken: true

            GridLayout {
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                Label { key: "Player_Info_503"; color: Theme.textMuted }
                Label { id: username; fitted: true; Layout.fillWidth: true }
                Label { key: "Player_Info_504"; color: Theme.textMuted; visible: mobile.visible }
                Label { id: mobile; fitted: true; Layout.fillWidth: true }
                Label { key: "Player_Info_505"; color: Theme.textMuted; visible: address.visible }
                Label { id: address; fitted: true; Layout.fillWidth: true }
            }
        }
    }
}
