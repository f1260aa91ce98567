import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// What a list shows when it has nothing.
Column {
    id: empty

    property alias icon: glyph.name
    property alias key: heading.key
    property alias text: heading.text
    property alias hintKey: hint.key
    readonly property alias label: heading

    width: 780
    spacing: Theme.gapSmall
    Layout.alignment: Qt.AlignCenter

    Item {
        width: parent.width
        height: 264

        Surface {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 228
            height: 228
            radius: 114
            color: Theme.cardLight
            edgeWidth: 3
            shadow: 48
            shadowColor: Theme.alpha(Theme.accent, 0.4)

            Icon { id: glyph; anchors.centerIn: parent; name: "inbox"; side: 120; weight: 1.6; color: Theme.textMuted }
        }
    }

    Heading { id: heading; width: parent.width; align: Qt.AlignHCenter }
    Caption { id: hint; width: parent.width; align: Qt.AlignHCenter; visible: text !== "" }
}
