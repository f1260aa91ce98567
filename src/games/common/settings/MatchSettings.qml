import QtQuick
import QtQuick.Layouts
import Ostrel.Ui
import Ostrel.Games

// The in-match settings panel. What a game adds goes below the switches. `modeKey` names the switch of the dark look,
// for a game that has one. A game with pictures for the switches gives them on and off; each shows beside its switch.
MatchSettingsBase {
    id: root

    property alias accent: frame.accent
    property string modeKey
    property url soundOnIcon
    property url soundOffIcon
    property url vibrationOnIcon
    property url vibrationOffIcon
    default property alias extra: frame.content

    component SwitchRow: RowLayout {
        property alias key: lever.key
        property alias toggle: lever
        property url onIcon
        property url offIcon

        spacing: Theme.gap
        Layout.fillWidth: true

        Picture {
            objectName: "icon"
            visible: source.toString() !== ""
            source: lever.isOn ? parent.onIcon : parent.offIcon
            Layout.preferredWidth: 66
            Layout.preferredHeight: 66
        }
        Switch { id: lever; Layout.fillWidth: true }
    }

    anchors.fill: parent
    settingsPanel: frame
    settingsCloseButtons: [frame.closeButton, frame.backdrop.button]
    soundToggle: sound.toggle
    vibrationToggle: vibration.toggle
    modeToggle: modeKey !== "" ? darkMode : null

    DialogFrame {
        id: frame

        visible: false
        titleKey: "Common_029"
        panelWidth: 840

        Card {
            sunken: true
            spacing: 0

            SwitchRow { id: sound; key: "Match_503"; onIcon: root.soundOnIcon; offIcon: root.soundOffIcon }
            Divider { }
            SwitchRow {
                id: vibration

                key: "Match_504"
                onIcon: root.vibrationOnIcon
                offIcon: root.vibrationOffIcon
            }
            Divider { visible: root.modeKey !== "" }
            Switch { id: darkMode; key: root.modeKey; visible: root.modeKey !== "" }
        }
    }
}
