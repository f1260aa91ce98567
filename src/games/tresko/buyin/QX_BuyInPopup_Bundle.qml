import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui
import Ostrel.Tresko

TRO_BuyInPopupView {
    id: popup

    animationType: PanelAnimation.PUNCH
    contentRect: frame.panel
    closeButton: frame.closeButton
    buyButton: buy
    headingText: frame.titleLabel
    messageText: message
    walletBalanceText: wallet
    tableMinText: least
    tableMaxText: most
    sliderValueText: chosen
    buyButtonText: buy.label
    cashSlider: slider

    DialogFrame {
        id: frame

        titleKey: "TRO_BuyIn_001"
        backdrop.opacity: popup.reveal

        Label { id: message; key: "TRO_BuyIn_002"; align: Qt.AlignHCenter; color: Theme.textMuted; Layout.fillWidth: true }

        Surface {
            Layout.fillWidth: true
            implicitHeight: 120
            radius: Theme.radius
            color: Theme.cardLight
            edgeColor: Theme.edge
            edgeWidth: 2

            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                Label { key: "TRO_BuyIn_003"; color: Theme.textMuted; Layout.fillWidth: true }
                Label { id: wallet; objectName: "wallet"; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight }
            }
        }

        Label {
            id: chosen

            objectName: "chosen"
            Layout.fillWidth: true
            align: Qt.AlignHCenter
            fontSize: Theme.fontTitle
            fitted: true
            bold: true
            color: Theme.highlight
        }

        Slider { id: slider; objectName: "slider"; step: 1; Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            Label { id: least; objectName: "least"; fontSize: Theme.fontSmall; color: Theme.textMuted; Layout.fillWidth: true }
            Label { id: most; objectName: "most"; fontSize: Theme.fontSmall; color: Theme.textMuted; align: Qt.AlignRight; Layout.fillWidth: true }
        }

        Button { id: buy; objectName: "buy"; key: "TRO_BuyIn_004"; Layout.fillWidth: true }
    }
}
