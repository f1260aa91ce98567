import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Platform
import Ostrel.Ui

OSG_ReferAndEarnPopupView {
    id: popup

    component Offer: Card {
        property alias amount: amount
        property alias key: condition.key

        padding: Theme.gap
        spacing: 0
        Layout.fillHeight: true

        Heading { id: amount; align: Qt.AlignHCenter; fitted: true; fontSize: Theme.fontTitle; color: Theme.highlight }
        Caption { id: condition; align: Qt.AlignHCenter | Qt.AlignTop; Layout.fillHeight: true }
    }

    referralCodeButton: copy
    inviteButton: invite
    referralHistoryButton: history
    leaderboardButton: leaders
    referralCodeText: code
    referralBonusText: bonus.amount
    referralCommissionText: commission.amount
    referralBonusObject: bonus
    referralCommissionObject: commission
    graphicObject: graphic

    TabPage {
        panelView: popup
        tab: "referAndEarn"
        titleKey: "ReferAndEarn_501"
        padding: 0

        ScrollArea {
            padding: Theme.margin
            spacing: Theme.gap

            Picture { source: "art/friends.svg"; Layout.fillWidth: true; Layout.preferredHeight: 330 }
            ButtonRow {
                Offer { id: bonus; key: "ReferAndEarn_502" }
                Offer { id: commission; key: "ReferAndEarn_503" }
                Card {
                    id: graphic

                    Icon { name: "heart-handshake"; side: 96; color: Theme.highlight; Layout.alignment: Qt.AlignHCenter }
                    Heading { key: "ReferAndEarn_512"; align: Qt.AlignHCenter }
                }
            }
            TapArea {
                id: copy

                implicitHeight: 168
                Layout.fillWidth: true
                Accessible.name: hint.plainText

                Well { anchors.fill: parent; edgeColor: Theme.gold }
                Caption { id: hint; y: 18; width: parent.width; align: Qt.AlignHCenter; key: "ReferAndEarn_504" }
                Heading { id: code; x: 132; y: 66; width: parent.width - 2 * x; height: 84; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontTitle }
                Icon { anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter } name: "copy"; color: Theme.highlight }
            }
            Button { id: invite; icon: "share-2"; key: "ReferAndEarn_505" }
            ButtonRow {
                Button { id: history; kind: Button.Secondary; compact: true; icon: "users"; key: "ReferAndEarn_506" }
                Button { id: leaders; kind: Button.Secondary; compact: true; icon: "trophy"; key: "ReferAndEarn_507" }
            }
            Embedded {
                name: "HeaderBanner"
                settings: ({ bannerTag: "referAndEarn" })
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
        }
    }
}
