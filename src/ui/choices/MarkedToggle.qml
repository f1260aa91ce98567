import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// A toggle that is a mark beside a caption. Its children draw the mark.
ToggleBase {
    id: toggle

    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    property alias mark: mark
    property real markRadius: mark.height / 2
    property bool markAtEnd: false
    default property alias content: mark.data
    readonly property real markRoom: mark.width + Theme.gap

    label: caption
    implicitWidth: Math.max(Theme.target, text === "" ? mark.width : markRoom + caption.implicitWidth)
    implicitHeight: Math.max(Theme.target, caption.implicitHeight)
    opacity: interactable ? 1 : 0.5
    Layout.fillWidth: parent instanceof ColumnLayout
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption.plainText
    Accessible.checked: isOn

    Item {
        id: mark

        x: toggle.text === "" ? (toggle.width - width) / 2 : toggle.markAtEnd ? toggle.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 66
        height: 66
        scale: toggle.pressed ? 0.9 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        FocusRing { active: toggle.activeFocus; radius: toggle.markRadius }
    }

    Label {
        id: caption

        x: toggle.markAtEnd ? 0 : toggle.markRoom
        width: toggle.width - toggle.markRoom
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: true
    }
}
