import QtQuick
import Ostrel.Ui
import Ostrel.Games

// Fills its seat; the bubble stands above it, or below with `below`, its tail at `tailX`.
ChatBubbleBase {
    id: seatBubble

    property alias below: bubble.below
    property alias tailX: bubble.tailX
    property real bubbleWidth: 380

    anchors.fill: parent
    z: 5
    messageTransform: bubble
    messageText: text

    ChatBubble {
        id: bubble

        x: (seatBubble.width - width) / 2
        width: seatBubble.bubbleWidth
        popsIn: false

        Label { id: text; anchors.centerIn: parent; width: parent.width - 2 * Theme.gap; align: Qt.AlignHCenter; fitted: true; color: Theme.ground }
    }
}
