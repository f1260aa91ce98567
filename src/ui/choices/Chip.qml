import QtQuick
import Ostrel.Ui

// A toggle that is a plate and lights up: an amount, a mode, a payment method. Children lie on the plate.
ToggleBase {
    id: chip

    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    property color color: Theme.gold
    readonly property color ink: isOn ? Theme.inkOn(color) : Theme.text
    default property alias content: plate.data

    label: caption
    implicitWidth: Math.max(Theme.target, caption.implicitWidth + 2 * Theme.gapLarge)
    implicitHeight: Theme.target
    opacity: interactable ? 1 : 0.5
    Accessible.role: Accessible.RadioButton
    Accessible.name: caption.plainText
    Accessible.checked: isOn

    Surface {
        id: plate

        anchors.fill: parent
        anchors.topMargin: Theme.gapSmall
        anchors.bottomMargin: Theme.gapSmall
        radius: Theme.radiusSmall + 6
        color: chip.isOn ? chip.color : Theme.cardLight
        glossy: chip.isOn
        lip: 6
        edgeWidth: 3
        scale: chip.pressed ? 0.95 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Label {
            id: caption

            x: Theme.gapSmall
            width: parent.width - 2 * x
            height: parent.height - plate.lip
            align: Qt.AlignCenter
            fitted: true
            bold: true
            color: chip.ink
            Accessible.ignored: true
        }

        FocusRing { active: chip.activeFocus; radius: plate.radius }
    }
}
