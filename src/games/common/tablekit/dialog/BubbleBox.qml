import QtQuick
import Ostrel.Ui

// The look of a table's speech box, for a DialogBubble's template: `layoutRect: look.box; messageText: look.message`.
// A button, if the bubble has one, goes inside it and sits after the text.
Item {
    id: look

    readonly property alias box: box
    readonly property alias message: message
    default property alias actions: actionRow.data
    property size padding: Qt.size(80, 50)

    anchors.fill: parent

    Rectangle {
        id: box

        anchors.horizontalCenter: parent.horizontalCenter
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.ground, 0.92)
        border.color: Theme.gold
        border.width: 3

        Label {
            id: message

            x: look.padding.width / 2
            y: look.padding.height / 2
            align: Qt.AlignCenter
        }

        Item {
            id: actionRow

            anchors.left: message.right
            anchors.leftMargin: Theme.gapSmall
            anchors.verticalCenter: message.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
