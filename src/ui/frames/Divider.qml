import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

Rectangle {
    implicitHeight: 3
    color: Theme.alpha(Theme.textMuted, 0.16)
    Layout.fillWidth: true
}
