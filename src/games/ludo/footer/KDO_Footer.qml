import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

// Lies along the bottom of its screen. A tournament's screen sets `isTournamentLeaderboard`.
KDO_FooterView {
    // Marks the home tab as the current one.
    property alias atHome: home.current

    homeButton: home
    leaderboardButton: leaderboard
    helpDeskButton: helpDesk

    anchors.bottom: parent.bottom
    width: parent.width
    implicitHeight: 168

    Surface { anchors.fill: parent; squareBottom: true; color: Theme.card; edgeWidth: 3; shadow: 24 }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        FooterTab { id: home; icon: "house"; key: "Home_001" }
        FooterTab { id: leaderboard; icon: "trophy"; key: "Footer_502" }
        FooterTab { id: helpDesk; icon: "headset"; key: "HelpDesk_001" }
    }
}
