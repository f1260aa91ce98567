import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

TabsBase {
    id: tabs

    property color color: Theme.accent
    readonly property int count: Math.max(keys.length, texts.length)
    readonly property real inset: 9
    // Equal tabs, unless a long caption would then shrink: each then gets what its caption needs and a share of the rest.
    readonly property var edges: {
        const room = width - 2 * inset;
        const needs = [];
        let total = 0;
        for (let i = 0; i < count; ++i) {
            const tab = i < captions.count ? captions.itemAt(i) : null;
            needs.push(tab ? tab.need : 0);
            total += needs[i];
        }
        const equal = room / Math.max(1, count);
        const fitsEqually = needs.every(need => need <= equal);
        const result = [inset];
        for (let i = 0; i < count; ++i) {
            const share = fitsEqually ? equal
                        : total <= room ? needs[i] + (room - total) / count : needs[i] * room / total;
            result.push(result[i] + share);
        }
        return result;
    }
    property real position: current

    implicitWidth: count * 300
    implicitHeight: Theme.target
    opacity: interactable ? 1 : 0.55
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTabList

    Behavior on position { NumberAnimation { duration: 1.5 * Theme.quick; easing.type: Easing.OutCubic } }

    Well { anchors.fill: parent; radius: Theme.radius; edgeColor: Theme.cardLight }

    Surface {
        readonly property int before: Math.max(0, Math.min(tabs.count - 1, Math.floor(tabs.position)))
        readonly property int after: Math.min(tabs.count - 1, before + 1)
        readonly property real along: tabs.position - before

        function span(index) { return (tabs.edges[index + 1] ?? 0) - (tabs.edges[index] ?? 0) }

        x: (tabs.edges[before] ?? 0) + along * ((tabs.edges[after] ?? 0) - (tabs.edges[before] ?? 0))
        y: tabs.inset
        visible: tabs.current >= 0 && tabs.count > 0
        width: span(before) + along * (span(after) - span(before))
        height: parent.height - 2 * y
        radius: Theme.radius - tabs.inset
        color: tabs.color
        glossy: true
        edgeWidth: 3
    }

    Repeater {
        id: captions

        model: tabs.count

        TapArea {
            id: tab

            required property int index
            readonly property real need: caption.implicitWidth + 2 * Theme.gap

            objectName: "tab" + index
            x: tabs.edges[index] ?? 0
            width: (tabs.edges[index + 1] ?? 0) - x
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
