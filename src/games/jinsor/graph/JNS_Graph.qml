import QtQuick
import Ostrel.Jinsor
import Ostrel.Ui

// The sky with the scale on the left, the curve, the airplane and the multiplier.
JNS_GraphView {
    id: graph

    scaleRect: scale
    labelTemplate: Component { JNS_ScaleLabel { } }
    curveRect: curve
    graphImage: area
    airplaneRect: plane
    airplaneImage: body
    propellerImage: propeller
    crashRect: crash
    multiplierGroup: multiplier
    multiplierText: value

    Item {
        id: board

        width: parent.width
        height: parent.height
        transform: Translate { id: jolt }

        // The crash is felt: the sky jolts and settles.
        SequentialAnimation {
            running: graph.crashLayer === "Crash"

            ParallelAnimation {
                NumberAnimation { target: jolt; property: "x"; to: 18; duration: 40 }
                NumberAnimation { target: jolt; property: "y"; to: -10; duration: 40 }
            }
            ParallelAnimation {
                NumberAnimation { target: jolt; property: "x"; to: -15; duration: 70 }
                NumberAnimation { target: jolt; property: "y"; to: 8; duration: 70 }
            }
            ParallelAnimation {
                NumberAnimation { target: jolt; property: "x"; to: 10; duration: 70 }
                NumberAnimation { target: jolt; property: "y"; to: -5; duration: 70 }
            }
            ParallelAnimation {
                NumberAnimation { target: jolt; property: "x"; to: -6; duration: 80 }
                NumberAnimation { target: jolt; property: "y"; to: 3; duration: 80 }
            }
            ParallelAnimation {
                NumberAnimation { target: jolt; property: "x"; to: 0; duration: 120; easing.type: Easing.OutQuad }
                NumberAnimation { target: jolt; property: "y"; to: 0; duration: 120; easing.type: Easing.OutQuad }
            }
        }

        Surface { anchors.fill: parent; radius: Theme.radius; color: JNS_GameplayAssets.sky; colorEnd: JNS_GameplayAssets.skyEnd; edgeWidth: 2; edgeColor: Theme.alpha(JNS_GameplayAssets.accent, 0.5) }

        Item {
            anchors.fill: parent
            anchors.margins: 6
            clip: true

            // The scale's column; its labels lie from its bottom up and scroll down as the multiplier climbs.
            Item {
                id: mask

                x: 0
                y: 12
                width: 132
                height: parent.height - 24
                clip: true

                // Leaves room below the bottom label.
                Item {
                    width: parent.width
                    height: parent.height - 36

                    Item { id: scale; width: parent.width; height: 500; transformOrigin: Item.Bottom }
                }
            }

            Item {
                id: curve

                x: 190
                y: mask.y + mask.height - 36 - height
                width: parent.width - x - 90
                height: 8 * 55

                // Uncovered from the left as the airplane flies, without painting the picture again.
                Item {
                    id: area

                    property real fillAmount: 0

                    width: parent.width * fillAmount
                    height: parent.height
                    clip: true

                    Picture { width: curve.width; height: curve.height; source: JNS_GameplayAssets.art + "graph.svg"; fit: Picture.Stretch }
                }

                // The start of the curve, from which the airplane is placed.
                Item {
                    x: 0
                    y: parent.height

                    JNS_FlightClip {
                        id: plane

                        width: 160
                        height: 96
                        transformOrigin: Item.Center

                        Repeater {
                            model: 5

                            Rectangle {
                                required property int index
                                x: -20 - index * 26
                                y: 52 + index * 4
                                width: 22 - index * 3
                                height: width
                                radius: width / 2
                                color: Theme.text
                                opacity: graph.contrailsLayer === "Contrails" ? 0.5 - index * 0.09 : 0

                                Behavior on opacity { NumberAnimation { duration: 200 } }
                            }
                        }

                        Picture { id: body; anchors.fill: parent; source: JNS_GameplayAssets.art + "plane.svg" }

                        Picture {
                            id: propeller

                            x: 140
                            y: 18
                            width: 20
                            height: 64

                            SequentialAnimation on scale {
                                running: graph.bladeLayer === "Blade"
                                loops: Animation.Infinite
                                NumberAnimation { from: 1; to: 0.2; duration: 70 }
                                NumberAnimation { from: 0.2; to: 1; duration: 70 }
                            }
                        }
                    }
                }

                Item {
                    id: crash

                    width: 220
                    height: 220
                    transformOrigin: Item.Center
                    visible: graph.crashLayer === "Crash"

                    Picture {
                        id: boom

                        anchors.fill: parent
                        source: JNS_GameplayAssets.art + "boom.svg"
                        scale: crash.visible ? 1 : 0.2
                        opacity: crash.visible ? 0 : 1

                        Behavior on scale { NumberAnimation { duration: 600; easing.type: Easing.OutBack } }
                        Behavior on opacity { SequentialAnimation { PauseAnimation { duration: 500 } NumberAnimation { duration: 700 } } }
                    }
                }
            }

            Column {
                id: multiplier

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -60
                spacing: 0

                Heading {
                    id: value

                    property bool crashed: false

                    anchors.horizontalCenter: parent.horizontalCenter
                    fontSize: 150
                    bold: true
                    color: crashed ? Theme.danger : Theme.text
                    align: Qt.AlignHCenter
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: value.crashed
                    key: "JNS_Screen_503"
                    color: Theme.danger
                    fontSize: Theme.fontLarge
                    bold: true
                    align: Qt.AlignHCenter
                }
            }
        }
    }
}
