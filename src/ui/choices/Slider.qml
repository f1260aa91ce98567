import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

SliderBase {
    id: slider

    property color color: Theme.gold

    inset: knob.width / 2
    implicitWidth: 600
    implicitHeight: Theme.target
    opacity: interactable ? 1 : 0.5
    Layout.fillWidth: true
    Accessible.role: Accessible.Slider

    Track {
        anchors.centerIn: parent
        width: parent.width
        height: 30
        share: (knob.x + slider.inset) / width
        fillColor: slider.color
    }

    Knob {
        id: knob

        x: slider.share * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 78
        scale: slider.pressed ? 1.12 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Surface { anchors.centerIn: parent; width: 30; height: 30; color: Qt.darker(slider.color, 1.3); colorEnd: slider.color }

        FocusRing { active: slider.activeFocus; radius: knob.radius }
    }
}
