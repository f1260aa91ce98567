import QtQuick
import Ostrel.Account
import Ostrel.Core
import Ostrel.Ui

// What both leaderboards' cells show of a place.
Item {
    id: face

    // The player's own row stands out.
    property bool own: false
    readonly property alias avatar: avatar
    readonly property alias flag: flag
    readonly property alias rank: rank
    readonly property alias name: name
    readonly property alias count: count
    readonly property alias amount: amount

    anchors.fill: parent

    HistoryPlate { color: face.own ? Theme.cardLight : Theme.card; border { width: face.own ? 4 : 0; color: Theme.gold } }
    Avatar { id: avatar; x: Theme.gap; y: 22; side: 84; ringColor: face.own ? Theme.gold : Theme.edge }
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
