import QtQuick
import Ostrel.Core
import Ostrel.Ui

// The four columns of the game history, for a game's row and for the headings above the list. A row's template fills
// itself with one and hands its labels to the view: `dateTimeText: columns.date`.
Item {
    id: columns

    readonly property alias date: date
    readonly property alias table: table
    readonly property alias stake: stake
    readonly property alias result: result
    // A row that opens details lays a TapArea over itself and sets this.
    property bool opens: false
    property bool heading: false
    readonly property real room: width - 2 * Theme.gap - (opens ? arrow.width : 0)

    component Cell: Label {
        height: parent.height
        fontSize: Theme.fontSmall
        color: Theme.textMuted
        fitted: true
    }

    anchors.fill: parent

    HistoryPlate { visible: !columns.heading }
    Cell { id: date; x: Theme.gap; width: columns.room * 0.21 }
    Cell { id: table; anchors.left: date.right; width: columns.room * 0.39 }
    Cell {
        id: stake

        anchors.left: table.right
        width: columns.room * 0.18
        align: Qt.AlignRight
        color: columns.heading ? Theme.textMuted : Theme.text
    }
    Cell {
        id: result

        anchors { left: stake.right; leftMargin: Theme.gapSmall }
        width: columns.room * 0.22 - Theme.gapSmall
        align: Qt.AlignRight
        bold: !columns.heading
        color: stake.color
    }
    Icon {
        id: arrow

        anchors { left: result.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        width: 48
        height: 48
        visible: columns.opens && !columns.heading
        name: "chevron-right"
    }
}
