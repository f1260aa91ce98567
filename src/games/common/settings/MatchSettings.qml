import QtQuick
import Ostrel.Ui
import Ostrel.Games

// The in-match settings panel. What a game adds goes below the switches. `modeKey` names the switch of the dark look,
// for a game that has one.
MatchSettingsBase {
    id: root

    property alias accent: frame.accent
    property string modeKey
    default property alias extra: frame.content

    anchors.fill: parent
    settingsPanel: frame
    settingsCloseButtons: [frame.closeButton, frame.backdrop.button]
    soundToggle: sound
    vibrationToggle: vibration
    modeToggle: modeKey !== "" ? darkMode : null

    DialogFrame {
        id: frame

        visible: false
        titleKey: "Common_029"
        panelWidth: 840

        Card {
            sunken: true
            spacing: 0

            Switch { id: sound; key: "Match_503" }
            Divider { }
            Switch { id: vibration; key: "Match_504" }
            Divider { visible: root.modeKey !== "" }
            Switch { id: darkMode; key: root.modeKey; visible: root.modeKey !== "" }
        }
    }
}
