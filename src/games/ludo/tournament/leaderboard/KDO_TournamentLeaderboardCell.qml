import QtQuick
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

KDO_TournamentLeaderboardCellView {
    property alias plate: ground

    rank: medal
    nameText: name
    pointText: points
    amountText: amount

    Surface { id: ground; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.cardLight; edgeWidth: 2 }
    RankMedal { id: medal; x: 84 - width / 2; anchors.verticalCenter: parent.verticalCenter }
    Label { id: name; x: 180; width: points.x - x; height: parent.height; fitted: true; bold: true }
    Label { id: points; x: amount.x - width; width: 168; height: parent.height; align: Qt.AlignCenter; fitted: true }
    Label { id: amount; x: parent.width - width - Theme.gap; width: 228; height: parent.height; align: Qt.AlignRight; fitted: true; bold: true; color: Theme.highlight }
}
