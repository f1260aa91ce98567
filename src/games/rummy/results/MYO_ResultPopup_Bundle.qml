import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ui
import Ostrel.Rummy

// The round's result over the table: its table, round and point value, the wild card, a row a player, and the wait for
// the others or the count to the next round.
MYO_ResultPopupView {
    id: popup

    closeButton: stay
    backButton: leave
    tableId_text: tableId
    roundId_text: roundId
    pointValue_text: pointValue
    waitingDeclareInfo_text: waiting
    nextRoundInfo_text: nextRound
    wildCardView: wild
    resultCells: [row0, row1, row2, row3, row4, row5]
    resultCellTemplate: Component { MYO_ResultRow { } }
    confettiParticles: confetti

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.7) }

    Surface {
        id: frame

        x: (popup.width - width) / 2
        y: Math.max(Theme.gap, (popup.height - height) / 2)
        width: 1720
        height: content.implicitHeight + 2 * Theme.gap
        radius: Theme.radiusLarge
        color: Theme.card
        edgeColor: MYO_Look.gold
        edgeWidth: 4

        ColumnLayout {
            id: content

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gapSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Heading { key: "MYO_GameResult_502"; Layout.fillWidth: true }
                Caption { key: "MYO_GameResult_503" }
                Caption { id: tableId; bold: true; color: Theme.text }
                Caption { key: "MYO_GameResult_504" }
                Caption { id: roundId; bold: true; color: Theme.text }
                Caption { id: pointValue; bold: true; color: MYO_Look.gold }

                Item {
                    implicitWidth: 100
                    implicitHeight: 100

                    MYO_Card { id: wild; scale: 0.3; transformOrigin: Item.TopLeft; visible: false }
                }
            }

            RowLayout {
                Layout.fillWidth: true

                Caption { key: "MYO_GameResult_505"; Layout.preferredWidth: 430 }
                Caption { key: "MYO_GameResult_506"; Layout.fillWidth: true }
                Caption { key: "MYO_GameResult_007"; Layout.preferredWidth: 170; align: Qt.AlignHCenter }
                Caption { key: "MYO_GameResult_507"; Layout.preferredWidth: 230; align: Qt.AlignHCenter }
            }

            Column {
                id: rows

                Layout.fillWidth: true
                spacing: 4

                MYO_ResultRow { id: row0; visible: false }
                MYO_ResultRow { id: row1; visible: false }
                MYO_ResultRow { id: row2; visible: false }
                MYO_ResultRow { id: row3; visible: false }
                MYO_ResultRow { id: row4; visible: false }
                MYO_ResultRow { id: row5; visible: false }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Caption { id: waiting; key: "MYO_GameResult_508"; Layout.fillWidth: true; fitted: true; visible: false }
                Caption { id: nextRound; Layout.fillWidth: true; fitted: true; bold: true; color: Theme.text; visible: false }
                Button { id: leave; key: "MYO_Gameplay_505"; kind: Button.Secondary; compact: true; visible: false }
                Button { id: stay; key: "MYO_GameResult_509"; kind: Button.Primary; compact: true }
            }
        }
    }

    Confetti { id: confetti; anchors.fill: parent }
}
