import QtQuick
import Ostrel.Ui

// A drop-down's option: its icon or flag, and its text.
Item {
    required property var option
    readonly property alias label: label

    Icon {
        id: glyph

        anchors.verticalCenter: parent.verticalCenter
        side: 48
        name: parent.option.icon
        country: parent.option.country
    }

    Label {
        id: label

        x: glyph.name !== "" || glyph.country !== "" ? glyph.width + 18 : 0
        width: parent.width - x
        height: parent.height
        text: parent.option.text
        fitted: true
        Accessible.ignored: true
    }
}
