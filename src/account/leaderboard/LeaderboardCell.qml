import QtQuick
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

OSG_LeaderboardCellView {
    id: cell

    // The player's own row stands out.
    property bool own: false

    avatarImage: avatar
    countryImage: flag
    rankDataText: rank
    nameDataText: name
    countDataText: count
    amountDataText: amount

    HistoryPlate { color: cell.own ? Theme.cardLight : Theme.card; border { width: cell.own ? 4 : 0; color: Theme.gold } }
    Avatar { id: avatar; x: Theme.gap; y: 22; side: 84; ringColor: cell.own ? Theme.gold : Theme.edge }
    Label { id: name; x: 132; y: 16; width: count.x - x; height: 52; fitted: true; bold: true }
    Caption { id: rank; x: name.x; y: 66; height: 44 }
    Icon { id: flag; anchors { left: rank.right; leftMargin: 18; verticalCenter: rank.verticalCenter } side: 30 }
    Label { id: count; anchors.right: amount.left; width: 168; height: parent.height; align: Qt.AlignCenter; fitted: true }
    Label {
        id: amount

        anchors { right: parent.right; rightMargin: Theme.gap }
        width: 288
        height: parent.height
        align: Qt.AlignRight
        fitted: true
        bold: true
        color: Theme.highlight
    }
}
