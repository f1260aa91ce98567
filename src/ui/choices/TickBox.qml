import QtQuick
import Ostrel.Ui

MarkedToggle {
    id: box

    markRadius: 18

    Well { anchors.fill: parent; radius: box.markRadius; edgeColor: Theme.textMuted; visible: !box.isOn }

    Surface {
        anchors.fill: parent
        visible: box.isOn
        radius: box.markRadius
        color: Theme.green
        glossy: true
        edgeWidth: 3

        Icon { anchors.centerIn: parent; name: "check"; side: 48; weight: 3.6; color: Theme.inkOn(Theme.green) }
    }
}
