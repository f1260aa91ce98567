import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_GameHistoryPopupView {
    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    listScroller: list
    gamesListDropdown: games
    statistics: strip
    lables: [headings.table, headings.stake, headings.result]

    PageFrame {
        id: frame

        titleKey: "GameHistory_501"
        padding: Theme.gapLarge
        spacing: Theme.gap

        DropDown { id: games }
        StatisticsStrip { id: strip }
        Item {
            implicitHeight: 48
            Layout.fillWidth: true
            Layout.bottomMargin: -Theme.gapSmall

            GameHistoryColumns { id: headings; heading: true; date.key: "GameHistory_502" }
        }
        RecyclingList { id: list; spacing: 0; emptyKey: "GameHistory_513"; emptyIcon: "dices" }
    }
}
