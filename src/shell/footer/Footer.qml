import QtQuick
import QtQuick.Layouts
import Ostrel.Shell
import Ostrel.Ui

OSG_FooterView {
    id: footer

    // "home", "leaderboard", "referAndEarn" or "profile".
    property string currentTab: "home"

    homeButton: home
    profileButton: profile
    leaderboardButton: leaderboard
    referAndEarnButton: refer

    implicitWidth: 1080
    implicitHeight: 168

    Surface { anchors.fill: parent; squareBottom: true; color: Theme.card; edgeWidth: 3; shadow: 24 }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        spacing: 0

        FooterTab { id: home; icon: "house"; key: "Footer_501"; current: footer.currentTab === "home" }
        FooterTab { id: leaderboard; icon: "trophy"; key: "Footer_502"; current: footer.currentTab === "leaderboard" }
        FooterTab { id: refer; icon: "gift"; key: "Footer_503"; current: footer.currentTab === "referAndEarn" }
        FooterTab { id: profile; icon: "user-round"; key: "Footer_504"; current: footer.currentTab === "profile" }
    }
}
