import QtQuick
import Ostrel.Ui

// A number below what it counts.
Well {
    property alias key: caption.key
    property alias label: figure

    implicitHeight: 156
    radius: Theme.radius
    edgeColor: Theme.cardLight

    Caption { id: caption; x: Theme.gapSmall; y: 15; width: parent.width - 2 * x; height: 48; align: Qt.AlignCenter; fitted: true }
    Heading { id: figure; x: Theme.gapSmall; y: 60; width: parent.width - 2 * x; height: 84; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontTitle }
}
