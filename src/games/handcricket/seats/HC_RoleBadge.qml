import QtQuick
import Ostrel.Ui

// A bat for the batsman, a ball for the bowler.
Item {
    id: badge

    property bool batting: false

    width: 72
    height: 72

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.alpha(Theme.ground, 0.85); border { width: 3; color: Theme.highlight } }

    Item {
        anchors.fill: parent
        visible: badge.batting
        rotation: 40

        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 8; height: 20; radius: 3; color: "#3A2A1A" }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 20
            height: 40
            radius: 6
            gradient: Gradient { GradientStop { position: 0; color: "#F7D9A0" } GradientStop { position: 1; color: "#D9A45B" } }
            border { width: 2; color: "#8A5A1F" }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        visible: !badge.batting
        width: 40
        height: 40
        radius: 20
        gradient: Gradient { GradientStop { position: 0; color: "#F0564A" } GradientStop { position: 1; color: "#A5161B" } }
        border { width: 2; color: "#6E0B0F" }

        Rectangle { anchors.centerIn: parent; width: 4; height: 36; radius: 2; color: "#FBE3C8"; opacity: 0.9 }
    }
}
