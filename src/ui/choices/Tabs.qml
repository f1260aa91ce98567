import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

TabsBase {
    id: tabs

    property color color: Theme.accent
    readonly property int count: Math.max(keys.length, texts.length)
    readonly property real inset: 9
    readonly property real tabWidth: (width - 2 * inset) / Math.max(1, count)
    property real position: current

    implicitWidth: count * 300
    implicitHeight: Theme.target
    opacity: interactable ? 1 : 0.55
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTabList

    Behavior on position { NumberAnimation { duration: 1.5 * Theme.quick; easing.type: Easing.OutCubic } }

    Well { anchors.fill: parent; radius: Theme.radius; edgeColor: Theme.cardLight }

    Surface {
        x: tabs.inset + tabs.position * tabs.tabWidth
        y: tabs.inset
        visible: tabs.current >= 0
        width: tabs.tabWidth
        height: parent.height - 2 * y
        radius: Theme.radius - tabs.inset
        color: tabs.color
        glossy: true
        edgeWidth: 3
    }

    Repeater {
        model: tabs.count

        TapArea {
            id: tab

            required property int index

            objectName: "tab" + index
            x: tabs.inset + index * width
            width: tabs.tabWidth
            height: tabs.height
            interactable: tabs.interactable
            disabledOpacity: 1
            label: caption
            Accessible.role: Accessible.PageTab
            Accessible.name: caption.plainText
            onClicked: tabs.Select(index)

            Label {
                id: caption

                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                key: tabs.keys[tab.index] ?? ""
                text: tabs.texts[tab.index] ?? ""
                align: Qt.AlignCenter
                fitted: true
                bold: true
                color: tab.index === tabs.current ? Theme.inkOn(tabs.color) : Theme.textMuted
                Accessible.ignored: true
            }
        }
    }
}
