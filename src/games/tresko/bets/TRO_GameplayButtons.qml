import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui
import Ostrel.Tresko

// The bar of bets along the bottom of the table, and the raise popup that rises above it.
TRO_GameplayButtonsView {
    id: bar

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 900

    raisePopupRect: raisePopup
    packButton: pack
    sideshowButton: sideshow
    showButton: show
    chaalButton: chaal
    allInButton: allIn
    raisePopupButton: raiseOpen
    raisePopupCloseButton: raiseClose
    raiseButton: raise
    sideshowAcceptButton: accept
    sideshowRejectButton: reject
    packLoader: MVK_ButtonLoader { button: pack }
    sideshowLoader: MVK_ButtonLoader { button: sideshow }
    showLoader: MVK_ButtonLoader { button: show }
    chaalLoader: MVK_ButtonLoader { button: chaal }
    allInLoader: MVK_ButtonLoader { button: allIn }
    raiseLoader: MVK_ButtonLoader { button: raise }
    acceptLoader: MVK_ButtonLoader { button: accept }
    rejectLoader: MVK_ButtonLoader { button: reject }
    chaalAmountText: chaal.amountText
    showAmountText: show.amountText
    sideshowAmountText: sideshow.amountText
    raisePopupAmountText: raiseOpen.amountText
    raiseAmountText: chosen
    minimumRaiseText: least
    maximumRaiseText: most
    maximumRaiseLabel: mostLabel
    raiseSlider: slider

    BetButton { id: pack; objectName: "pack"; key: "TRO_GameplayButtons_001"; kind: Button.Danger }
    BetButton { id: sideshow; objectName: "sideshow"; key: "TRO_GameplayButtons_002"; kind: Button.Secondary; showsAmount: true }
    BetButton { id: show; objectName: "show"; key: "TRO_GameplayButtons_003"; kind: Button.Secondary; showsAmount: true }
    BetButton { id: chaal; objectName: "chaal"; key: "TRO_GameplayButtons_005"; showsAmount: true }
    BetButton { id: allIn; objectName: "allIn"; key: "TRO_GameplayButtons_004"; kind: Button.Highlight }
    BetButton { id: raiseOpen; objectName: "raiseOpen"; key: "TRO_GameplayButtons_006"; kind: Button.Highlight; showsAmount: true }
    BetButton { id: accept; objectName: "accept"; key: "TRO_GameplayButtons_007" }
    BetButton { id: reject; objectName: "reject"; key: "TRO_GameplayButtons_008"; kind: Button.Danger }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 270
        height: 720

        Surface {
            id: raisePopup

            objectName: "raisePopup"
            width: 900
            height: 660
            transformOrigin: Item.Bottom
            color: Theme.groundLight
            colorEnd: Theme.card
            edgeColor: Theme.edge
            edgeWidth: 3
            shadow: 24

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.gap

                RowLayout {
                    Layout.fillWidth: true

                    Heading { key: "TRO_Gameplay_032"; Layout.fillWidth: true }
                    IconButton { id: raiseClose; icon: "x"; key: "Frame_501" }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    ColumnLayout {
                        spacing: 0
                        Label { key: "TRO_Gameplay_029"; fontSize: Theme.fontSmall; color: Theme.textMuted }
                        Label { id: least; fontSize: Theme.fontSmall }
                    }
                    Label {
                        id: chosen

                        Layout.fillWidth: true
                        align: Qt.AlignHCenter
                        fontSize: Theme.fontTitle
                        fitted: true
                        bold: true
                        color: Theme.highlight
                    }
                    ColumnLayout {
                        spacing: 0
                        Label { id: mostLabel; key: "TRO_Gameplay_030"; fontSize: Theme.fontSmall; color: Theme.textMuted; align: Qt.AlignRight; Layout.alignment: Qt.AlignRight }
                        Label { id: most; fontSize: Theme.fontSmall; align: Qt.AlignRight; Layout.alignment: Qt.AlignRight }
                    }
                }

                Slider { id: slider; Layout.fillWidth: true }

                Button { id: raise; key: "TRO_GameplayButtons_006"; kind: Button.Highlight; Layout.fillWidth: true }
            }
        }
    }
}
