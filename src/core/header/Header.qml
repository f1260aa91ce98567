import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Ui

// Lies along the top of its screen. A lobby gives it its accent and, beside the back button, its title.
MVK_HeaderView {
    id: header

    property color accent: Theme.accent
    property alias titleKey: title.key

    walletBalanceText: balance
    walletButton: wallet
    learningsButton: learnings
    updateButton: update
    backButton: back
    logoObject: logo

    width: parent.width
    implicitHeight: 168
    z: 1

    Surface {
        anchors.fill: parent
        squareTop: true
        color: Theme.mix(Theme.groundLight, header.accent, 0.5)
        colorEnd: Theme.mix(Theme.groundLight, header.accent, 0.15)
        lip: 6
        shadow: 24
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: 6 }
        spacing: Theme.gapSmall

        IconButton { id: back; visible: false; icon: "arrow-left"; color: header.accent }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: logo

                anchors.fill: parent

                Picture { id: emblem; anchors.verticalCenter: parent.verticalCenter; width: 132; height: 132; source: Brand.emblem }

                Picture {
                    anchors { left: emblem.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 6 }
                    width: Math.min(276, parent.width - emblem.width)
                    height: 69
                    visible: width > 180
                    source: Brand.wordmark
                }
            }

            Heading { id: title; anchors.fill: parent; visible: !logo.visible; fitted: true; fontSize: Theme.fontTitle }
        }

        Button { id: update; visible: false; compact: true; kind: Button.Highlight; padding: Theme.gap; key: "Header_501" }

        TapArea {
            id: wallet

            implicitWidth: balance.x + balance.width + Theme.gapSmall + plus.width + Theme.gapSmall
            disabledOpacity: 1
            Accessible.name: balance.plainText

            Surface {
                anchors { fill: parent; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
                radius: height / 2
                color: Theme.well
                edgeWidth: 3
                edgeColor: Theme.mix(Theme.edge, header.accent, 0.5)
            }

            Icon { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; side: 48; name: "wallet"; color: Theme.textMuted }

            Label {
                id: balance

                x: 84
                width: Math.min(implicitWidth, 300)
                height: parent.height
                fitted: true
                bold: true
                color: Theme.highlight
            }

            Surface {
                id: plus

                anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                width: 72
                height: 72
                color: Theme.green
                glossy: true

                Icon { anchors.centerIn: parent; side: 48; weight: 3.5; name: "plus"; color: Theme.inkOn(Theme.green) }
            }
        }

        IconButton { id: learnings; icon: "book-open"; color: header.accent }
    }
}
