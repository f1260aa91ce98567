import QtQuick
import QtQuick.Layouts
import Ostrel.Ui
import Ostrel.Tresko

// Raised over the table by the winner's seat when the game ends.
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

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.6) }

    Confetti { id: paper; anchors.fill: parent }

    Surface {
        id: card

        width: 840
        height: column.implicitHeight + 2 * Theme.margin
        color: Theme.cardLight
        colorEnd: Theme.groundLight
        edgeColor: Theme.gold
        edgeWidth: 6
        radius: Theme.radiusLarge
        shadow: 36

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap

            Icon {
                name: "crown"
                side: 120
                color: Theme.gold
                Layout.alignment: Qt.AlignHCenter
            }
            Avatar { id: avatar; side: 200; Layout.alignment: Qt.AlignHCenter }
            Heading { id: name; align: Qt.AlignHCenter; Layout.fillWidth: true }
            Label {
                id: amount

                align: Qt.AlignHCenter
                fontSize: Theme.fontHuge
                bold: true
                color: Theme.highlight
                Layout.fillWidth: true
            }
            ColumnLayout {
                id: over

                spacing: Theme.gap
                Layout.fillWidth: true

                Label { key: "TRO_Gameplay_034"; align: Qt.AlignHCenter; color: Theme.textMuted; Layout.fillWidth: true }
                Button { id: home; key: "TRO_Gameplay_035"; icon: "house"; Layout.fillWidth: true }
            }
        }
    }
}
