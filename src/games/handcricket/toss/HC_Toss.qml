import QtQuick
import Ostrel.Ui
import Ostrel.HandCricket

// The toss over the field: a gold coin that spins up and lands on a bat or a ball.
HC_TossEventView {
    id: toss

    coinImage: coin
    batSprite: bat
    ballSprite: ball
    width: 1080
    height: 900
    visible: false

    // Dark enough that the versus mark beneath does not show around the coin.
    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.9) }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        key: "HC_Gameplay_501"
        fontSize: Theme.fontTitle
        bold: true
        color: Theme.highlight
    }

    Item {
        id: coin

        anchors.centerIn: parent
        width: 300
        height: 300

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient { GradientStop { position: 0; color: "#FFE27A" } GradientStop { position: 1; color: "#D99A16" } }
            border { width: 12; color: "#B07410" }
        }
        Rectangle { anchors.centerIn: parent; width: 228; height: 228; radius: 114; color: "transparent"; border { width: 4; color: "#FFF3C4" } }

        HC_RoleBadge { id: bat; anchors.centerIn: parent; scale: 2.6; batting: true; visible: false }
        HC_RoleBadge { id: ball; anchors.centerIn: parent; scale: 2.6; batting: false; visible: false }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: coin.y + coin.height + 70
        visible: bat.visible || ball.visible
        key: bat.visible ? "HC_Gameplay_502" : "HC_Gameplay_503"
        fontSize: Theme.fontLarge
        bold: true
    }
}
