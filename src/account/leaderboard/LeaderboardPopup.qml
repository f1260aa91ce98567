import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

OSG_LeaderboardPopupView {
    id: popup

    listScroller: board.list
    tabs: board.periods
    standings: board

    TabPage {
        panelView: popup
        tab: "leaderboard"
        titleKey: "Leaderboard_501"

        Standings { id: board; countKey: "Leaderboard_506"; amountKey: "Leaderboard_507"; Layout.bottomMargin: Theme.gapSmall }
    }
}
