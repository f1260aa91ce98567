import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// A figure on a plate, with an icon and what it counts.
Surface {
    id: figure

    property alias icon: glyph.name
    property alias key: caption.key
    property color ink: Theme.text
    readonly property alias value: value

    implicitHeight: 204
    color: Theme.cardLight
    edgeWidth: 3
    Layout.fillWidth: true
    Layout.preferredWidth: Theme.target

    Icon { id: glyph; y: Theme.gap; anchors.horizontalCenter: parent.horizontalCenter; side: 48; color: Theme.info }
    Heading { id: value; x: Theme.gapSmall; y: 76; width: parent.width - 2 * x; height: 64; align: Qt.AlignCenter; fitted: true; color: figure.ink }
    Caption { id: caption; x: value.x; y: 138; width: value.width; height: 48; align: Qt.AlignCenter; fitted: true }
}
