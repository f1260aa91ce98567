import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

Picture {
    id: spinner

    property real side: 96

    source: Qt.resolvedUrl("art/spinner.svg")
    width: side
    height: side
    Layout.preferredWidth: side
    Layout.preferredHeight: side
    tint: Theme.highlight
    Accessible.role: Accessible.Animation

    NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
}
