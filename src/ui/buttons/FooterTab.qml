import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

TapArea {
    id: tab

    property alias icon: glyph.name
    property alias key: caption.key
    property bool current: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.name: caption.plainText

    Surface {
        anchors.centerIn: glyph
        width: 144
        height: 78
        visible: tab.current
        color: Theme.accent
        edgeWidth: 2
        glossy: true
    }

    Icon { id: glyph; y: 30; anchors.horizontalCenter: parent.horizontalCenter; color: caption.color }

    Caption {
        id: caption

        y: 102
        width: parent.width
        align: Qt.AlignHCenter
        fitted: true
        bold: tab.current
        color: tab.current ? Theme.highlight : Theme.textMuted
    }
}
