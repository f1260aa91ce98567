import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

ProgressBarBase {
    id: bar

    property color color: Theme.green

    implicitWidth: 600
    implicitHeight: 36
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar

    Track { anchors.fill: parent; share: bar.share; fillColor: bar.color }
}
