import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ui

// Hidden until it is given a player.
ResultPlayerData {
    playerProfilePic: avatar
    leadingPlayerStrip: strip
    winnerTag: crown
    playerName: name
    totalScore: score
    totalWinnings: winnings

    visible: false
    implicitHeight: 132
    Layout.fillWidth: true

    Surface { anchors.fill: parent; radius: Theme.radiusSmall + 6; color: Theme.cardLight; edgeWidth: 2; lip: 6 }

    Surface {
        id: strip

        anchors.fill: parent
        radius: Theme.radiusSmall + 6
        color: Theme.gold
        glossy: true
        edgeWidth: 3
        lip: 6
        shadow: 24
        shadowColor: Theme.alpha(Theme.gold, 0.45)
    }

    Avatar { id: avatar; x: Theme.gap; y: 15; side: 96; ringColor: strip.visible ? Theme.text : Theme.edge }

    Icon {
        id: crown

        x: -3
        y: -21
        visible: false
        rotation: -28
        name: "crown"
        side: 66
        weight: 1.6
        color: Theme.inkOn(Theme.gold)
        fillColor: Theme.highlight
    }

    Heading { id: name; x: 144; width: (score.visible ? score.x : winnings.x) - x; height: 126; fitted: true }
    Heading { id: score; x: winnings.x - width; width: 180; height: 126; align: Qt.AlignHCenter; fitted: true }
    Heading { id: winnings; x: parent.width - width - Theme.gapLarge; width: 228; height: 126; align: Qt.AlignRight; fitted: true }
}
