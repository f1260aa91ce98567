import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui
import Ostrel.Tresko

TRO_HandRankingPopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    listScroller: list

    DialogFrame {
        id: frame

        titleKey: "TRO_HandRanking_009"
        panelWidth: 1000
        // Six rows of 375 do not fit a phone: the list scrolls within the screen.
        panelHeight: Math.min(naturalHeight, height - 2 * Theme.margin)
        padding: Theme.gap
        backdrop.opacity: popup.reveal

        RecyclingList {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: contentLength
            cellTemplate: TRO_HandRankingCell { }
        }
    }
}
