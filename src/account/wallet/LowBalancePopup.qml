import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

// A game opens it in its own colour through an `MVK_PanelSkin`.
OSG_LowBalancePopupView {
    id: popup

    property alias accent: frame.accent

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    messageText: message
    joinFeeText: fee.figure
    totalBalanceText: total.figure
    remainingFeeText: missing.figure
    unusableBonusText: bonus.figure
    shortfallText: shortfall.figure
    closeButton: frame.closeButton
    addButton: add

    DialogFrame {
        id: frame
        titleKey: "LowBalance_501"
        spacing: Theme.gap
        backdrop.opacity: popup.reveal

        Picture { source: "art/empty-purse.svg"; Layout.fillWidth: true; Layout.preferredHeight: popup.width > popup.height ? 168 : 288 }
        Label { id: message; fontSize: Theme.fontLarge; bold: true; align: Qt.AlignHCenter }
        Card {
            sunken: true
            spacing: Theme.gapSmall

            FigureRow { id: fee; key: "LowBalance_502" }
            FigureRow { id: total; key: "LowBalance_503" }
            FigureRow { id: bonus; key: "LowBalance_506"; visible: bonus.figure.text !== "" }
            FigureRow { id: shortfall; key: "LowBalance_507"; visible: shortfall.figure.text !== "" }
            Divider { }
            FigureRow { id: missing; key: "LowBalance_504"; figure.color: Theme.highlight }
        }
        Button { id: add; key: "LowBalance_505"; icon: "plus" }
    }
}
