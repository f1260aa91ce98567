import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Core
import Ostrel.Platform
import Ostrel.Ui

OSG_WalletPopupView {
    animationType: PanelAnimation.SLIDE_IN_RIGHT
    contentRect: frame.panel
    closeButton: frame.closeButton
    addCoinsButton: addCoins
    addCashButton: addCash
    contactUsButton: contact
    withdrawButton: withdraw
    convertButton: convert
    tdsDetailsButton: tax
    transactionHistoryButton: history
    mainBalanceInfoButton: main.infoButton
    winningBalanceInfoButton: win.infoButton
    bonusBalanceInfoButton: bonus.infoButton
    mainBalance: main.amount
    winBalance: win.amount
    winBalanceInfoText: win.note
    bonusBalance: bonus.amount
    bonusBalanceInfoText: bonus.note
    convertToMainTagText: tag.label
    tdsDetailsButtonLoader: MVK_ButtonLoader { button: tax }
    scrollRect: area
    bannerObject: banner
    mainBalanceObject: main
    bonusBalanceObject: bonus
    convertObject: convert

    PageFrame {
        id: frame
        titleKey: "Wallet_501"
        padding: 0

        ScrollArea {
            id: area
            padding: Theme.margin
            refreshable: true
            pullThreshold: 100

            Embedded {
                id: banner
                name: "HeaderBanner"
                settings: ({ bannerTag: "wallet" })
                visible: false
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
            BalanceCard {
                id: main
                art: Qt.resolvedUrl("art/purse.svg")
                titleKey: "Wallet_002"
                note.key: "Wallet_503"
                color: Theme.mix(Theme.cardLight, Theme.accent, 0.6)

                Button { id: addCash; key: "Wallet_504"; icon: "plus"; Layout.topMargin: Theme.gapSmall }
                Button { id: addCoins; key: "Wallet_505"; icon: "plus"; Layout.topMargin: Theme.gapSmall }
            }
            BalanceCard {
                id: win
                art: Qt.resolvedUrl("art/trophy.svg")
                titleKey: "Wallet_004"
                note.key: "Wallet_506"

                ButtonRow {
                    Layout.topMargin: Theme.gapLarge

                    Button { id: withdraw; kind: Button.Highlight; key: "Wallet_507"; icon: "landmark" }
                    Button {
                        id: convert
                        kind: Button.Secondary
                        key: "Wallet_508"
                        icon: "repeat"

                        Badge { id: tag; x: parent.width - width - Theme.gapSmall; y: -Theme.gapLarge; color: Theme.green }
                    }
                }
            }
            BalanceCard { id: bonus; art: Qt.resolvedUrl("art/gift.svg"); titleKey: "Wallet_006" }
            ButtonRow {
                Button { id: history; kind: Button.Outline; key: "Wallet_509"; icon: "rotate-ccw-clock"; fontSize: Theme.fontBody }
                Button { id: tax; kind: Button.Outline; key: "Scrollable_001"; icon: "receipt-text"; fontSize: Theme.fontBody }
            }
            Button { id: contact; kind: Button.Secondary; key: "Wallet_510"; icon: "headset" }
            Embedded { name: "SafeAndSecureFooter"; Layout.fillWidth: true; Layout.topMargin: Theme.gapSmall }
        }
    }
}
