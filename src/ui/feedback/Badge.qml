import QtQuick
import Ostrel.Ui

// A small pill around a word or an amount, as wide as it needs.
Surface {
    id: badge

    property alias key: caption.key
    property alias text: caption.text
    property alias icon: glyph.name
    property alias label: caption
    property color ink: Theme.inkOn(color)

    implicitWidth: caption.x + caption.implicitWidth + Theme.gap
    implicitHeight: caption.fontSize + Theme.gap
    radius: height / 2
    color: Theme.accent
    edgeWidth: 2

    Icon { id: glyph; x: 18; anchors.verticalCenter: parent.verticalCenter; side: caption.fontSize; weight: 2.75; color: badge.ink }

    Label {
        id: caption

        x: glyph.name === "" ? Theme.gap : glyph.x + glyph.width + 9
        width: badge.width - x - Theme.gap
        height: badge.height
        align: Qt.AlignCenter
        fitted: true
        bold: true
        fontSize: Theme.fontSmall
        color: badge.ink
    }
}
