import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_AvatarSelectionPopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    saveButton: select
    saveButtonLoader: MVK_ButtonLoader { button: select }

    DialogFrame {
        id: frame

        titleKey: "Avatar_501"
        backdrop.opacity: popup.reveal

        Grid {
            columns: 3
            spacing: Theme.margin
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: popup.avatarSprites.length

                TapArea {
                    id: choice

                    required property int index
                    readonly property bool selected: index === popup.selectedAvatarIndex

                    objectName: "avatar" + index
                    width: 216
                    height: 216
                    radius: 108
                    Accessible.name: frame.titleLabel.plainText + " " + (index + 1)
                    onClicked: popup.SelectAvatar(index)

                    Avatar { side: 216; source: popup.avatarSprites[choice.index]; ringColor: choice.selected ? Theme.gold : Theme.edge }
                    Surface {
                        anchors { right: parent.right; bottom: parent.bottom }
                        width: 72
                        height: 72
                        visible: choice.selected
                        color: Theme.green
                        glossy: true

                        Icon { anchors.centerIn: parent; name: "check"; side: 48; weight: 3.5; color: Theme.inkOn(Theme.green) }
                    }
                }
            }
        }
        Button { id: select; key: "Language_503"; Layout.topMargin: Theme.gapSmall }
    }
}
