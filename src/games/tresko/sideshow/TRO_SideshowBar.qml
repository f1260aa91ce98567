import QtQuick
import QtQuick.Layouts
import Ostrel.Ui
import Ostrel.Tresko

// Drawn over the table from the seat that asks for a side show to the seat asked.
TRO_SideshowBarView {
    id: overlay

    readonly property color tone: [Theme.blue, Theme.green, Theme.red, Theme.edge][state]
    /// Where the tag lies: above the two seats, while the bar runs beneath them, out from behind the asker's plate.
    property Item tagParent: overlay

    anchors.fill: parent
    sideshowImage: bar
    sideshowTextRect: tag
    sideshowText: words
    timerText: timer

    Item {
        id: bar

        height: 72
        transformOrigin: Item.Left

        Surface {
            anchors.fill: parent
            radius: height / 2
            color: Qt.lighter(overlay.tone, 1.25)
            colorEnd: overlay.tone
            edgeColor: Theme.alpha("white", 0.7)
            edgeWidth: 3
            shadow: 18
        }

        // Chevrons that point at the one asked.
        Row {
            anchors.centerIn: parent
            spacing: 36
            clip: true
            width: Math.max(0, parent.width - 2 * Theme.margin)
            Repeater {
                model: Math.max(0, Math.floor((bar.width - 2 * Theme.margin) / 72))
                Icon { name: "chevrons-right"; side: 36; color: Theme.alpha("white", 0.85) }
            }
        }
    }

    // A point at the middle of the two seats, about which the tag keeps its centre whatever its size.
    Item {
        id: tag

        parent: overlay.tagParent
        visible: overlay.visible

        Surface {
            objectName: "sideshowTag"
            anchors.centerIn: parent
            width: Math.max(words.implicitWidth, timer.implicitWidth) + 2 * Theme.gapLarge
            height: column.implicitHeight + 2 * Theme.gap
            radius: Theme.radius
            color: Theme.ground
            colorEnd: Theme.groundLight
            edgeColor: overlay.tone
            edgeWidth: 4
            shadow: 24

            ColumnLayout {
                id: column

                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Label { id: words; align: Qt.AlignHCenter; bold: true; Layout.alignment: Qt.AlignHCenter }
                Label { id: timer; align: Qt.AlignHCenter; fontSize: Theme.fontSmall; color: Theme.highlight; visible: plainText !== ""; Layout.alignment: Qt.AlignHCenter }
            }
        }
    }
}
