import QtQuick
import QtQuick.Layouts
import Ostrel.Ui
import Ostrel.Tresko

// A rank of the hand-ranking list, with its best and its least hand.
TRO_HandRankingCellView {
    id: cell

    width: 960
    height: 375
    rankNumberText: number
    rankNameText: name
    descriptionText: description
    highestCards: [high1, high2, high3]
    lowestCards: [low1, low2, low3]

    Surface {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        radius: Theme.radius
        color: Theme.card
        colorEnd: Theme.groundLight
        edgeColor: Theme.edge
        edgeWidth: 2

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Surface {
                Layout.alignment: Qt.AlignTop
                width: 84
                height: 84
                radius: 42
                color: Theme.gold
                Label { id: number; anchors.centerIn: parent; bold: true; color: Theme.ground; fontSize: Theme.fontLarge }
            }
            // It takes what the cards leave, so that every row's cards line up.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 340
                Layout.maximumWidth: 340
                Layout.fillHeight: true
                spacing: Theme.gapSmall

                Heading { id: name; Layout.fillWidth: true }
                Label { id: description; fontSize: Theme.fontSmall; color: Theme.textMuted; Layout.fillWidth: true }
                Item { Layout.fillHeight: true }
            }
            ColumnLayout {
                spacing: Theme.gapSmall
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: 200

                Label { key: "TRO_HandRanking_007"; fontSize: Theme.fontSmall; color: Theme.highlight }
                Row {
                    spacing: -36
                    TRO_Card { id: high1; width: 84; height: 116 }
                    TRO_Card { id: high2; width: 84; height: 116 }
                    TRO_Card { id: high3; width: 84; height: 116 }
                }
            }
            ColumnLayout {
                spacing: Theme.gapSmall
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: 200

                Label { key: "TRO_HandRanking_008"; fontSize: Theme.fontSmall; color: Theme.textMuted }
                Row {
                    spacing: -36
                    TRO_Card { id: low1; width: 84; height: 116 }
                    TRO_Card { id: low2; width: 84; height: 116 }
                    TRO_Card { id: low3; width: 84; height: 116 }
                }
            }
        }
    }
}
