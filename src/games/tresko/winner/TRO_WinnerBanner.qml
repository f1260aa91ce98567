import QtQuick
import QtQuick.Layouts
import Ostrel.Ui
import Ostrel.Tresko

// Raised by the winner's seat when the game ends: a card narrow and short enough to lie on the felt between the seats,
// so that the winner's own seat, with its gold frame, stays in sight beside it.
TRO_WinnerView {
    id: banner

    anchors.fill: parent
    avatarImage: avatar
    userNameText: name
    amountWonText: amount
    homeButton: home
    gameOverObject: over
    backgroundRect: card
    confetti: paper

    Confetti { id: paper; anchors.fill: parent }

    Surface {
        id: card

        objectName: "winnerCard"
        width: 460
        height: column.implicitHeight + 2 * Theme.gap
        color: Theme.cardLight
        colorEnd: Theme.groundLight
        edgeColor: Theme.gold
        edgeWidth: 6
        radius: Theme.radiusLarge
        shadow: 36

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gapSmall

            Avatar { id: avatar; side: 140; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gapSmall }
            RowLayout {
                spacing: Theme.gapSmall
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: column.width

                Icon { name: "crown"; side: 52; color: Theme.gold }
                Label { id: name; bold: true; fontSize: Theme.fontLarge; fitted: true; Layout.maximumWidth: column.width - 52 - Theme.gapSmall }
            }
            Label {
                id: amount

                align: Qt.AlignHCenter
                fontSize: Theme.fontTitle
                bold: true
                color: Theme.highlight
                fitted: true
                Layout.fillWidth: true
            }
            ColumnLayout {
                id: over

                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Label { key: "TRO_Gameplay_034"; align: Qt.AlignHCenter; color: Theme.textMuted; fontSize: Theme.fontSmall; Layout.fillWidth: true }
                Button { id: home; key: "TRO_Gameplay_035"; icon: "house"; Layout.fillWidth: true }
            }
        }
    }
}
