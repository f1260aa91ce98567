import QtQuick
import Ostrel.Callbreak
import Ostrel.Ui

// One player's panel: avatar, name and total, lit for a leader.
PlayerData {
    playerProfilePic: avatar
    leadingPlayerStrip: strip
    playerName: name
    totalScore: total

    implicitWidth: 220
    implicitHeight: 300

    Surface { anchors.fill: parent; radius: Theme.radius; color: Theme.cardLight; edgeWidth: 2; lip: 6 }

    Surface {
        id: strip

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.alpha(Theme.gold, 0.25)
        edgeColor: Theme.gold
        edgeWidth: 4
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -30; name: "crown"; side: 60; color: Theme.gold }
    }

    Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; y: 36; side: 120; ringColor: strip.visible ? Theme.gold : Theme.edge }

    Label {
        id: name

        anchors { left: parent.left; right: parent.right; margins: Theme.gapSmall }
        y: 168
        align: Qt.AlignHCenter
        fitted: true
        bold: true
        // A whole twelve letters in portrait's narrow panels.
        fontSize: Theme.fontSmall
    }

    Heading {
        id: total

        anchors { left: parent.left; right: parent.right; margins: Theme.gapSmall }
        y: 222
        align: Qt.AlignHCenter
        fitted: true
        color: Theme.highlight
    }
}
