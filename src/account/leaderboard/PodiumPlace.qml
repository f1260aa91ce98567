import QtQuick
import Ostrel.Ui

// A step of the podium, and the player who stands on it.
Item {
    id: place

    property int number
    property color metal
    property real stepHeight
    readonly property alias text: caption
    readonly property alias image: avatar
    readonly property alias badge: badge

    width: 312
    height: parent.height

    Surface {
        id: step

        anchors.bottom: parent.bottom
        width: parent.width
        height: place.stepHeight
        squareBottom: true
        color: Theme.card
        colorEnd: Theme.well
        edgeWidth: 4
        edgeColor: place.metal

        Label { id: caption; x: Theme.gapSmall; y: 42; width: parent.width - 2 * x; height: 102; align: Qt.AlignCenter; fitted: true }
    }
    Item {
        id: badge

        anchors { horizontalCenter: parent.horizontalCenter; bottom: step.top; bottomMargin: Theme.gap }
        width: place.number === 1 ? 180 : 150
        height: width

        Avatar { id: avatar; side: parent.width; ringColor: place.metal }
        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -18 }
            width: 126
            height: 90
            visible: place.number === 1
            source: Qt.resolvedUrl("art/crown.svg")
        }
    }
    Surface {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: step.top }
        width: 72
        height: 72
        color: place.metal
        glossy: true
        shadow: 12

        Heading { anchors.fill: parent; align: Qt.AlignCenter; text: place.number; color: Theme.inkOn(place.metal) }
    }
}
