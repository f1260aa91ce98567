import QtQuick
import Ostrel.Callbreak
import Ostrel.Ui

// Laid over a winner's badge: the sun-ray behind it, the ring and its eight stars around it, the crown above it.
TKO_WinAnimationView {
    id: win

    // Star i lies opposite star i + 4, with which it lights.
    component Star: Icon {
        property int place
        readonly property real angle: place * Math.PI / 4 - Math.PI / 2

        x: ring.width / 2 + Math.cos(angle) * ring.width / 2 - width / 2
        y: ring.height / 2 + Math.sin(angle) * ring.height / 2 - height / 2
        width: ring.width / 6
        height: width
        name: "star"
        color: Theme.gold
    }

    layout: whole
    stars: [star0, star1, star2, star3, star4, star5, star6, star7]
    starRing: fill
    crown: crownMark
    sunray: ray

    anchors.fill: parent

    Item {
        id: whole

        anchors.fill: parent

        Picture {
            id: ray

            anchors.centerIn: parent
            width: parent.width * 2
            height: width
            source: Qt.resolvedUrl("art/sunray.svg")

            RotationAnimation on rotation { from: 0; to: 360; duration: 12000; loops: Animation.Infinite; running: ray.visible }
        }

        Ring {
            id: fill

            anchors.centerIn: parent
            width: parent.width * 1.2
            height: width
            tint: Theme.gold
        }

        Item {
            id: ring

            anchors.centerIn: parent
            width: parent.width * 1.45
            height: width

            Star { id: star0; place: 0 }
            Star { id: star1; place: 1 }
            Star { id: star2; place: 2 }
            Star { id: star3; place: 3 }
            Star { id: star4; place: 4 }
            Star { id: star5; place: 5 }
            Star { id: star6; place: 6 }
            Star { id: star7; place: 7 }
        }

        Icon {
            id: crownMark

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: -parent.height * 0.1
            width: parent.width * 0.6
            height: width
            name: "crown"
            color: Theme.gold
        }
    }
}
