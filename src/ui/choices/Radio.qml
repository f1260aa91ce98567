import QtQuick
import Ostrel.Ui

MarkedToggle {
    id: radio

    Accessible.role: Accessible.RadioButton

    Well { anchors.fill: parent; radius: radio.markRadius; edgeColor: radio.isOn ? Theme.highlight : Theme.textMuted }

    Surface {
        anchors.fill: parent
        anchors.margins: 14
        visible: radio.isOn
        color: Theme.highlight
        colorEnd: Theme.warning
    }
}
