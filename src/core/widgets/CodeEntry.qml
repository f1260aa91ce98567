import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui

MVK_CodeEntry {
    id: entry

    readonly property real boxWidth: (width - (characterLimit - 1) * boxes.spacing) / characterLimit

    editor: input
    implicitWidth: 840
    implicitHeight: 156
    opacity: interactable ? 1 : 0.55
    Layout.fillWidth: true

    // It only takes the keys; the boxes show them.
    TextInput {
        id: input
        opacity: 0
        enabled: entry.interactable
        activeFocusOnTab: true
        cursorDelegate: Item {}
        Accessible.role: Accessible.EditableText
        Accessible.name: "One-time password"
        onAccepted: entry.submit()
        onCursorPositionChanged: cursorPosition = length
    }
    Row {
        id: boxes
        spacing: 18

        Repeater {
            model: entry.characterLimit

            Well {
                id: box

                required property int index
                readonly property bool current: entry.editing
                                                && index === Math.min(entry.text.length, entry.characterLimit - 1)

                width: entry.boxWidth
                height: entry.height
                edgeWidth: current ? 5 : 3
                edgeColor: current ? Theme.highlight : digit.text === "" ? Theme.edge : Theme.textMuted

                Label {
                    id: digit
                    anchors.centerIn: parent
                    text: entry.text.charAt(box.index)
                    fontSize: Theme.fontTitle
                    bold: true
                    color: Theme.highlight
                }
            }
        }
    }
}
