import QtQuick

// A hand held up: closed while the players pick, then showing the number picked. Six is a thumb up.
Item {
    id: hand

    property int runs: 0
    property bool mirrored: false
    readonly property var raised: [[], [1], [1, 2], [1, 2, 3], [1, 2, 3, 4], [0, 1, 2, 3, 4], [0]][Math.max(0, Math.min(6, runs))]
    readonly property color skin: "#F3C39A"
    readonly property color shade: "#C98A5E"

    width: 150
    height: 200

    Item {
        anchors.fill: parent
        transform: Scale { origin.x: hand.width / 2; xScale: hand.mirrored ? -1 : 1 }

        // The four fingers, from the index to the little one, and the thumb.
        Repeater {
            model: 4

            Rectangle {
                readonly property bool up: hand.raised.indexOf(index + 1) >= 0

                x: 34 + index * 26
                y: up ? 8 + Math.abs(index - 1) * 10 : 78
                width: 26
                height: up ? 110 : 44
                radius: 13
                color: hand.skin
                border { width: 3; color: hand.shade }

                Behavior on height { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }
                Behavior on y { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }
            }
        }

        Rectangle {
            x: 28
            y: 92
            width: 112
            height: 100
            radius: 34
            color: hand.skin
            border { width: 3; color: hand.shade }
        }

        Rectangle {
            readonly property bool up: hand.raised.indexOf(0) >= 0

            x: up ? 2 : 14
            y: up ? 40 : 112
            width: 30
            height: up ? 92 : 62
            radius: 15
            rotation: up ? -18 : 28
            color: hand.skin
            border { width: 3; color: hand.shade }
        }

        Rectangle { x: 28; y: 176; width: 112; height: 24; radius: 8; color: "#2F7BFF"; border { width: 3; color: "#14307A" } }
    }
}
