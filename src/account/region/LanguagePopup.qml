import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_LanguagePopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    englishToggle: english
    hindiToggle: hindi
    selectButton: select

    // A language is named in its own script, whichever is current.
    component Choice: Chip {
        id: choice

        property alias letter: letter.text
        property alias name: name.text

        implicitHeight: 396
        Accessible.name: name.text

        Surface {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin }
            width: 180
            height: 180
            radius: 90
            color: choice.isOn ? Theme.accent : Theme.well
            edgeWidth: 3
            glossy: choice.isOn

            Label { id: letter; anchors.centerIn: parent; fontSize: Theme.fontHuge; bold: true }
        }
        Heading { id: name; anchors { centerIn: parent; verticalCenterOffset: 108 } color: choice.ink }
        Icon {
            anchors { top: parent.top; right: parent.right; margins: 18 }
            visible: choice.isOn
            name: "circle-check"
            weight: 2.75
            color: choice.ink
        }
    }

    ToggleGroup { id: languages }
    DialogFrame {
        id: frame
        titleKey: "Language_501"
        closable: false
        backdrop.opacity: popup.reveal

        ButtonRow {
            Choice { id: english; group: languages; letter: "A"; name: "English" }
            Choice { id: hindi; group: languages; letter: "अ"; name: "हिन्दी" }
        }
        Caption { key: "Language_502"; align: Qt.AlignHCenter }
        Button { id: select; key: "Language_503" }
    }
}
