import QtQuick
import Ostrel.Ui

// A tile with an icon above a word.
TapArea {
    property alias icon: glyph.name
    property alias key: caption.key

    implicitHeight: 156
    Accessible.name: caption.plainText

    Surface { anchors.fill: parent; color: Theme.cardLight; edgeWidth: 3; lip: 6 }
    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; side: 60; color: Theme.gold }
    Label { id: caption; x: Theme.gapSmall; y: 90; width: parent.width - 2 * x; height: 48; align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontSmall }
}
