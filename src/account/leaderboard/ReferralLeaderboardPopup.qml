import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_ReferralLeaderboardPopupView {
    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    listScroller: board.list
    tabs: board.periods
    standings: board

    PageFrame {
        id: frame

        titleKey: "ReferAndEarn_507"
        padding: Theme.gapLarge

        Standings {
            id: board
            countKey: "ReferAndEarn_508"
            amountKey: "ReferAndEarn_509"
            referral: true
        }
    }
}
