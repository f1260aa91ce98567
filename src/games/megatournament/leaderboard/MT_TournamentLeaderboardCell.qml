import QtQuick
import Ostrel.Core
import Ostrel.Games
import Ostrel.MegaTournament
import Ostrel.Ui

MT_TournamentLeaderboardCellView {
    property alias plate: ground

    avatarImage: face
    rankText: medal
    entryText: entry
    nameText: name
    pointsText: points
    amountText: amount
    statsButton: tap

    Surface { id: ground; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.cardLight; edgeWidth: 2 }
    TapArea { id: tap; anchors.fill: parent; pressedScale: 0.99; Accessible.name: name.plainText }
    RankMedal { id: medal; x: 66 - width / 2; anchors.verticalCenter: parent.verticalCenter }
    Picture { id: face; x: 132; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84 }
    Column {
        x: 234
        anchors.verticalCenter: parent.verticalCenter
        width: points.x - x - Theme.gapSmall

        Label { id: name; width: parent.width; height: 48; fitted: true; bold: true }
        Row {
            spacing: Theme.gapSmall

            Icon { name: "ticket"; side: 30; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
            Caption { id: entry; height: 36 }
        }
    }
    Label { id: points; x: amount.x - width; width: 168; height: parent.height; align: Qt.AlignCenter; fitted: true }
    Label { id: amount; x: parent.width - width - Theme.gap; width: 228; height: parent.height; align: Qt.AlignRight; fitted: true; bold: true; color: Theme.highlight }
}
